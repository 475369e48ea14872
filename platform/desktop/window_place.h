#pragma once

#include <filesystem>

#include "engine/base/math.h"

struct SDL_Window;

namespace Desktop {

/// The window's size and whether it filled the screen, kept between runs in a small file beside the saves.
struct WindowPlace {
    Engine::Int2 size{0};
    bool isFullScreen = false;

    /// Nothing when the file is missing, damaged or not a regular file; the game then opens at its own size.
    static WindowPlace Load(const std::filesystem::path& file);
    /// Quietly does nothing when the folder cannot be written: losing a window's size loses no progress.
    void Save(const std::filesystem::path& file) const;

    static WindowPlace Of(SDL_Window* window);
    void ApplyTo(SDL_Window* window) const;
};

/// F11 and Alt+Enter, as on most desktop games.
void ToggleFullScreen(SDL_Window* window);

}  // namespace Desktop
