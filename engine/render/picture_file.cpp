/*
 * Decodes a picture held in memory into a Bitmap by way of two SDL surfaces, which their smart
 * pointers free on return.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>

#include <cstring>

namespace Engine {

std::optional<Bitmap> DecodePictureFile(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get()) || IMG_isWEBP(file.get()))) return std::nullopt;

    // The 0 leaves the stream open, because `file` closes it.
    const Surface decoded(IMG_Load_RW(file.get(), 0), SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    const auto* row = static_cast<const char*>(rgba->pixels);
    // SDL's rows run from the top and Bitmap's from the bottom, so y counts down. Rows advance by
    // pitch, which may exceed the width in bytes.
    for (int y = rgba->h - 1; y >= 0; --y, row += rgba->pitch)
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
    return bitmap;
}

}  // namespace Engine
