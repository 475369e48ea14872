#include "platform/desktop/window_place.h"

#include <cstdio>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/files.h"

namespace Desktop {

using namespace Engine;

namespace {

/// Larger than any display; a size beyond it is damage.
constexpr int kLargestSide = 16384;
constexpr std::int64_t kLongestFile = 64;

bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace

WindowPlace WindowPlace::Load(const std::filesystem::path& file) {
    // A pipe or a device in its place is refused rather than waited on, and so is a file longer than a place can be.
    const std::optional<std::string> text = ReadWholeFile(file.string(), nullptr, kLongestFile);
    if (!text) return {};

    WindowPlace place;
    int fullScreen = 0;
    if (std::sscanf(text->c_str(), "%d %d %d", &place.size.x, &place.size.y, &fullScreen) != 3) return {};
    const auto isSide = [](int side) { return side > 0 && side <= kLargestSide; };
    if (!isSide(place.size.x) || !isSide(place.size.y) || (fullScreen != 0 && fullScreen != 1)) return {};
    place.isFullScreen = fullScreen == 1;
    return place;
}

void WindowPlace::Save(const std::filesystem::path& file) const {
    // A place that cannot be kept is only a window of the default size next time.
    (void)ReplaceFile(file.string(), fmt::format("{} {} {}\n", size.x, size.y, isFullScreen ? 1 : 0));
}

WindowPlace WindowPlace::Of(SDL_Window* window) {
    WindowPlace place{.isFullScreen = IsFullScreen(window)};
    // Full screen reports the screen's size; what is kept is the window it returns to.
    if (place.isFullScreen) SDL_SetWindowFullscreen(window, 0);
    SDL_GetWindowSize(window, &place.size.x, &place.size.y);
    return place;
}

void WindowPlace::ApplyTo(SDL_Window* window) const {
    if (size.x > 0 && size.y > 0) {
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (isFullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ToggleFullScreen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, IsFullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace Desktop
