#pragma once

#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

struct ScheduleInfo;
using Sprites = std::span<const SpriteRef>;

/// Null when the list has none there.
SpriteRef SpriteAt(Sprites sprites, int index);
/// Shows the sprite, or switches the image off when there is none.
void ShowIfAny(Image* image, const SpriteRef& sprite);
/// Has the image play the pair of frames with that number.
void PlayFramePair(Image* image, Sprites frames, int pair);

/// An activity's card: its picture, its name and what it does to the attributes.
class ScheduleItem : public Component {
public:
    static void Describe(Type<ScheduleItem>& type);

    void UpdateScheduleInfo(const ScheduleInfo& info, Sprites bgSprite, Sprites propertySprite, Sprites valueSprite);
    void ScheduleInfoReset(Sprites bgSprite);
    void Check(DataCheck& check) const override;

private:
    Image* m_BgName = nullptr;
    Text* m_NameText = nullptr;
    std::vector<Node*> m_PropertyObject;  ///< one for each change
};

}  // namespace Hollowmere
