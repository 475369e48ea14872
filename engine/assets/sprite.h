#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace Engine {

class Texture;

/// One layer of a drawing: a picture, and where it stood. Lengths are canvas units, y up.
struct Sprite {
    std::string name;  ///< "<drawing>/<layer>"
    Vec2 size{0};
    Vec2 place{0};    ///< its centre, from the drawing's centre
    Vec2 pivot{.5f};  ///< (0, 0) is its bottom left corner and (1, 1) its top right
    Vec4 border{0};   ///< nine-slice margins: left, bottom, right, top
    bool isZone = false;
    /// Covers the whole of `size`. Null for a zone.
    std::shared_ptr<Texture> texture;
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// A sprite that shows the whole texture, at the texture's own scale.
SpriteRef MakeSprite(std::string name, std::shared_ptr<Texture> texture);

}  // namespace Engine
