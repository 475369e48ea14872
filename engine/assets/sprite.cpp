/*
 * Wraps a whole texture as a sprite; 200 pixels at 2 per unit make it 100 units wide.
 */
#include "engine/assets/sprite.h"

#include "engine/render/texture.h"

namespace Engine {

SpriteRef MakeSprite(std::string name, std::shared_ptr<Texture> texture) {
    const Vec2 size = Vec2(texture->Size()) / texture->PixelsPerUnit();
    return std::make_shared<Sprite>(Sprite{.name = std::move(name), .size = size, .texture = std::move(texture)});
}

}  // namespace Engine
