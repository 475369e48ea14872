/*
 * Turns raw window events into per-frame pointer, key and focus state. RawInput only appends to a
 * queue; the Input phase's Tick drains it up to the first press, release or leave, then drives the
 * pointer router. Keyboard events go to the focused component during the drain, or into the
 * frame's key list when there is none. The Input functions read the state that the last Tick left,
 * except SetFocus, which acts immediately.
 */
#include "engine/input/input.h"

#include <deque>
#include <string>

#include "engine/base/lists.h"
#include "engine/input/pointer_router.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct RawEvent {
    enum class Kind { Move, Press, Release, Leave, Wheel, Key, Text, Composition };

    Kind kind;
    Vec2 value{0};
    Key key = Key::Back;
    std::string text = {};
};
using Kind = RawEvent::Kind;

struct InputSystem {
    InputSystem() {
        AddSystem(
            Phase::Input, [this] { Tick(); }, [this] { return SecondsUntilDue(); });
    }

    /// A press, a release or a key counts for one frame, after which the frame that clears it is due too; a held
    /// pointer may be dragging something.
    double SecondsUntilDue() const {
        const bool isBusy = !queue.empty() || pointer.IsPressed() || wasPressed || wasReleased || !keys.empty();
        return Time::DueWhile(isBusy);
    }

    void Tick() {
        // Last frame's marks end here, before new events are read.
        wasPressed = wasReleased = false;
        keys.clear();
        // Tests hasFocus because `focus` alone cannot tell a destroyed holder from no holder.
        if (hasFocus && !(focus && focus->IsRunning())) SetFocus(nullptr);

        std::optional<Vec2> position;
        // A held pointer is moved every frame, even when no motion arrived.
        if (pointer.IsPressed()) position = pointer.Position();
        Vec2 notches(0);
        std::optional<Kind> transition;
        // A queue of move, press, move, release takes two frames: the first ends at the press, the
        // second merges the later move with the release. Keyboard events behind a transition wait
        // too, and so meet the focus it leaves.
        while (!queue.empty() && !transition) {
            const RawEvent event = std::move(queue.front());
            queue.pop_front();
            switch (event.kind) {
                case Kind::Move: position = event.value; break;
                case Kind::Press:
                // The transition carries its own position, which replaces any earlier motion of
                // this frame.
                case Kind::Release: position = event.value; [[fallthrough]];
                case Kind::Leave: transition = event.kind; break;
                case Kind::Wheel: notches += event.value; break;
                default: HandleKeyboard(event);
            }
        }

        const bool hasWheeled = notches != Vec2(0);
        // Comes before the wheel and the transition, so that both act at the newest position. A
        // wheel turn without motion repeats the current one.
        if (position || hasWheeled) pointer.MoveTo(position.value_or(pointer.Position()));
        if (hasWheeled) pointer.Wheel(notches);
        if (transition) HandleTransition(*transition);
    }

    void HandleTransition(Kind kind) {
        if (kind == Kind::Press) {
            // A second press during a held one is dropped and does not set wasPressed.
            if (pointer.IsPressed()) return;
            // A press within the holder's own node or its descendants keeps the focus; a press on
            // nothing clears it.
            if (focus && !(pointer.Hit() && pointer.Hit()->IsWithin(focus->GetNode()))) SetFocus(nullptr);
            wasPressed = true;
            pointer.Press();
            return;
        }
        // Must be read before Release, which ends the press. A release with no press under way is
        // therefore not reported.
        wasReleased = pointer.IsPressed();
        if (wasReleased) pointer.Release(kind == Kind::Release);
        if (kind == Kind::Leave) pointer.Leave();
    }

    void HandleKeyboard(const RawEvent& event) {
        auto* handler = dynamic_cast<TextEntryHandler*>(focus.Get());
        // Without a focused handler, text and composition are discarded and only keys are kept.
        if (!handler) {
            if (event.kind == Kind::Key) keys.push_back(event.key);
        } else if (event.kind == Kind::Text) {
            handler->OnText(event.text);
        } else if (event.kind == Kind::Composition) {
            handler->OnComposition(event.text);
        } else if (event.key == Key::Back) {
            // Back is used up here and not added to `keys`, so WasKeyPressed does not report it.
            SetFocus(nullptr);
        } else {
            handler->OnKey(event.key);
        }
    }

    void SetFocus(Component* next) {
        // Null is let through even if `focus` already reads as null, since a destroyed holder
        // still leaves hasFocus to clear.
        if (next && next == focus) return;
        auto* last = dynamic_cast<TextEntryHandler*>(focus.Get());
        focus = next;
        // The host hears only of changes between some focus and none; passing it from one field to
        // another leaves text entry on.
        if (std::exchange(hasFocus, next != nullptr) != (next != nullptr)) GetHost().SetTextEntry(hasFocus);
        // Called last, when the new focus is in place, so a handler that asks for Focus or sets it
        // again meets finished state.
        if (last) last->OnFocusLost();
    }

    std::deque<RawEvent> queue;
    PointerRouter pointer;
    std::vector<Key> keys;
    Ref<Component> focus;
    bool hasFocus = false;  ///< outlasts a destroyed holder, so that the keyboard is still put away
    bool wasPressed = false;
    bool wasReleased = false;
};

InputSystem& System() {
    return Global<InputSystem>();
}
// The first event also creates the system, whose constructor registers its tick.
void Queue(RawEvent event) {
    System().queue.push_back(std::move(event));
}

}  // namespace

Vec2 Input::PointerPosition() {
    return System().pointer.Position();
}
Vec2 Input::PointerCanvasPosition() {
    return Screen::ToCanvas(PointerPosition());
}
bool Input::IsPressed() {
    return System().pointer.IsPressed();
}
bool Input::WasPressed() {
    return System().wasPressed;
}
bool Input::WasReleased() {
    return System().wasReleased;
}
int Input::TouchCount() {
    // Counts the release frame as well, when the pointer is no longer pressed.
    return IsPressed() || WasReleased() ? 1 : 0;
}
bool Input::WasKeyPressed(Key key) {
    return Has(System().keys, key);
}

void Input::SetFocus(Component* handler) {
    System().SetFocus(handler);
}
Component* Input::Focus() {
    return System().focus;
}

std::optional<Rect> Input::FocusArea() {
    if (!Focus()) return std::nullopt;
    const Rect bounds = Focus()->GetNode()->CanvasBounds();
    // CanvasBounds is in canvas units, so each corner is converted to screen pixels.
    return Rect{Screen::FromCanvas(bounds.min), Screen::FromCanvas(bounds.max)};
}

void RawInput::Move(Vec2 pixel) {
    Queue({Kind::Move, pixel});
}
void RawInput::Press(Vec2 pixel) {
    Queue({Kind::Press, pixel});
}
void RawInput::Release(Vec2 pixel) {
    Queue({Kind::Release, pixel});
}
void RawInput::Leave() {
    Queue({Kind::Leave});
}
void RawInput::Wheel(Vec2 notches) {
    Queue({Kind::Wheel, notches});
}
void RawInput::PressKey(Key key) {
    Queue({.kind = Kind::Key, .key = key});
}
void RawInput::Type(std::string_view text) {
    Queue({.kind = Kind::Text, .text = std::string(text)});
}
void RawInput::Compose(std::string_view text) {
    Queue({.kind = Kind::Composition, .text = std::string(text)});
}

}  // namespace Engine
