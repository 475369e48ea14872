#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

struct Viewport;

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
    /// Whether the window can show parts of what was drawn, and then keeps all of it to be drawn over: a picture
    /// that changes in a few places need not be drawn again whole.
    bool KeepsPicture() const { return m_CopyPart != nullptr; }
    /// Shows what was drawn.
    void Present();
    /// Shows those parts of what was drawn, where the window keeps its picture; otherwise all of it.
    void Present(std::span<const Viewport> areas);

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void FindCopyPart();
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    // For showing parts, where the X server's GL has a way to copy them from the picture being drawn.
    CopyPart m_CopyPart = nullptr;
    void* m_Display = nullptr;
    unsigned long m_Drawable = 0;
};

}  // namespace Engine
