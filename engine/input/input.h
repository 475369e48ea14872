#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

class Component;

enum class Key {
    Back,  ///< Escape on a keyboard
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Period,
    Comma,
    Slash,
    M,
};

/// A component that can hold the keyboard's focus.
class TextEntryHandler {
public:
    virtual void OnText(std::string_view text) = 0;
    /// What the input method is still composing; empty when it is done.
    virtual void OnComposition(std::string_view /*text*/) {}
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() {}

protected:
    ~TextEntryHandler() = default;
};

/// The state of the pointer and the keys in this frame. Positions are screen pixels.
namespace Input {

Vec2 PointerPosition();
Vec2 PointerCanvasPosition();
bool IsPressed();
bool WasPressed();
bool WasReleased();
/// 1 from the frame of the press to that of the release, else 0.
int TouchCount();
/// Keys that went to the holder of the focus do not count.
bool WasKeyPressed(Key key);
inline bool WasBackPressed() {
    return WasKeyPressed(Key::Back);
}

/// Gives the keyboard to a `TextEntryHandler`, or to nobody. It is lost when the holder stops running, to the back
/// key, and to a press on anything else.
void SetFocus(Component* handler);
Component* Focus();
/// Where the holder of the focus is on the screen, for the input method's window.
std::optional<Rect> FocusArea();

}  // namespace Input

/// What the window, or a test, puts in. It takes effect from the next frame on: all motion of a frame is merged, and
/// each press or release has a frame of its own.
namespace RawInput {

void Move(Vec2 pixel);
void Press(Vec2 pixel);
void Release(Vec2 pixel);
/// Ends a press without a click, and leaves whatever the pointer is over: the window lost it, or a finger lifted.
void Leave();
void Wheel(Vec2 notches);
void PressKey(Key key);
void Type(std::string_view text);
void Compose(std::string_view text);

}  // namespace RawInput
}  // namespace Engine
