#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class GlWindow {
public:
    enum class Kind { Resizable, Offscreen };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no OpenGL ES.
    GlWindow(const std::string& title, Int2 size, Kind kind);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return m_Window; }
    Int2 PixelSize() const;
    /// Shows what was drawn.
    void Present();

private:
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace Engine
