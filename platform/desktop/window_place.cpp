#include "platform/desktop/window_place.h"

#include <array>
#include <cstdio>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Desktop {

using namespace Engine;

namespace {

/// Larger than any display; a size beyond it is damage.
constexpr int kLargestSide = 16384;
constexpr std::size_t kLongestFile = 64;

bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace

WindowPlace WindowPlace::Load(const std::filesystem::path& file) {
    // Opened without blocking and read only if it is a plain file, so that a pipe or a device cannot hang the start.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return {};
    std::array<char, kLongestFile + 1> text{};
    struct stat status {};
    const bool isPlain = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                         static_cast<std::size_t>(status.st_size) <= kLongestFile;
    const ssize_t length = isPlain ? read(descriptor, text.data(), kLongestFile) : -1;
    close(descriptor);
    if (length <= 0) return {};

    WindowPlace place;
    int fullScreen = 0;
    if (std::sscanf(text.data(), "%d %d %d", &place.size.x, &place.size.y, &fullScreen) != 3) return {};
    const auto isSide = [](int side) { return side > 0 && side <= kLargestSide; };
    if (!isSide(place.size.x) || !isSide(place.size.y) || (fullScreen != 0 && fullScreen != 1)) return {};
    place.isFullScreen = fullScreen == 1;
    return place;
}

void WindowPlace::Save(const std::filesystem::path& file) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (FILE* out = std::fopen(temporary.c_str(), "w")) {
        const bool isWritten = std::fprintf(out, "%d %d %d\n", size.x, size.y, isFullScreen ? 1 : 0) > 0;
        if (std::fclose(out) == 0 && isWritten) std::filesystem::rename(temporary, file, error);
    }
    std::filesystem::remove(temporary, error);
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
