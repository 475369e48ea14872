#include "platform/desktop/window_input.h"

#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window_place.h"

namespace Desktop {

using namespace Engine;

namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_PERIOD, Key::Period},       {SDLK_COMMA, Key::Comma},
    {SDLK_SLASH, Key::Slash},         {SDLK_m, Key::M},
    {SDLK_a, Key::SelectAll, true},   {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},         {SDLK_v, Key::Paste, true},
};

void HandleKey(const SDL_KeyboardEvent& event, SDL_Window* window) {
    if (event.keysym.sym == SDLK_F11 || (event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT))) {
        if (!event.repeat) ToggleFullScreen(window);
        return;
    }
    for (const Binding& binding : kBindings) {
        if (binding.code != event.keysym.sym || (binding.needsControl && !(event.keysym.mod & KMOD_CTRL))) continue;
        // A held key repeats only while typing; a held Escape would close window after window.
        if (!event.repeat || (Input::Focus() && binding.key != Key::Back)) RawInput::PressKey(binding.key);
    }
}

}  // namespace

WindowInput::WindowInput(const GlWindow& window) : m_Window(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_StopTextInput();
}

void WindowInput::Handle(const SDL_Event& event) {
    const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + .5f) / WindowSize()); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!m_Finger) RawInput::Move(mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || m_Finger) break;
            m_IsButtonDown = true;
            RawInput::Press(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_IsButtonDown, false))
                RawInput::Release(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: RawInput::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN: HandleKey(event.key, m_Window.Handle()); break;
        case SDL_TEXTINPUT: RawInput::Type(event.text.text); break;
        case SDL_TEXTEDITING: RawInput::Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            RawInput::Compose(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            // A drag may stray outside the window, but it ends with the focus.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                (event.window.event == SDL_WINDOWEVENT_LEAVE && !m_IsButtonDown && !m_Finger)) {
                m_IsButtonDown = false;
                m_Finger.reset();
                RawInput::Leave();
            }
            break;
    }
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT || m_IsButtonDown) return;
    const Vec2 pixel = ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN && !m_Finger) {
        m_Finger = finger.fingerId;
        RawInput::Press(pixel);
    } else if (event.type == SDL_FINGERMOTION && m_Finger == finger.fingerId) {
        RawInput::Move(pixel);
    } else if (event.type == SDL_FINGERUP && m_Finger == finger.fingerId) {
        m_Finger.reset();
        RawInput::Release(pixel);
        RawInput::Leave();
    }
}

void WindowInput::PlaceInputMethod() const {
    const std::optional<Rect> area = Input::FocusArea();
    if (!area) return;
    const Vec2 pixels = m_Window.PixelSize();
    const Vec2 origin = Viewport::Letterboxed(pixels).origin, scale = WindowSize() / pixels;
    const Int2 topLeft = Vec2(origin.x + area->min.x, pixels.y - origin.y - area->max.y) * scale,
               size = area->Size() * scale;
    const SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
}

Vec2 WindowInput::WindowSize() const {
    Int2 size;
    SDL_GetWindowSize(m_Window.Handle(), &size.x, &size.y);
    return size;
}

Vec2 WindowInput::ToScreen(Vec2 fraction) const {
    const Int2 pixels = m_Window.PixelSize();
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(Viewport::Letterboxed(pixels).origin);
}

}  // namespace Desktop
