#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

/// The pixels of a PNG, JPEG or WebP file; nothing for a damaged file or any other kind.
std::optional<Bitmap> DecodePictureFile(std::string_view bytes);

}  // namespace Engine
