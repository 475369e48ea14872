#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"

union SDL_Event;

namespace Engine {
class GlWindow;
}

namespace Desktop {

/// Hands a window's events to the engine. The left mouse button and the first finger down are the one pointer.
class WindowInput {
public:
    explicit WindowInput(const Engine::GlWindow& window);

    void Handle(const SDL_Event& event);
    /// Keeps the input method's window beside the text being typed.
    void PlaceInputMethod() const;

private:
    void HandleFinger(const SDL_Event& event);
    /// The window's size in the desktop's units, which on a dense display are larger than pixels.
    Engine::Vec2 WindowSize() const;
    /// From fractions of the window, counted from its top left corner, to screen pixels.
    Engine::Vec2 ToScreen(Engine::Vec2 fraction) const;

    const Engine::GlWindow& m_Window;
    std::optional<std::int64_t> m_Finger;
    bool m_IsButtonDown = false;
};

}  // namespace Desktop
