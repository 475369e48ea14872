/*
 * Fills an activity's card from a schedule row and blanks it again. The row holds numbers, which
 * SpriteAt turns into sprites from the lists that the caller passes in. A number outside its list
 * switches the image off instead of failing.
 */
#include "game/windows/planner/schedule_item.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/schedule_manager.h"
#include "game/windows/extension.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {

SpriteRef SpriteAt(Sprites sprites, int index) {
    return InRange(sprites, index) ? sprites[index] : nullptr;
}

void ShowIfAny(Image* image, const SpriteRef& sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

void PlayFramePair(Image* image, Sprites frames, int pair) {
    PlayFrameBySprites* player = image->Get<PlayFrameBySprites>();
    player->Stop();
    // Pair n is frames 2n and 2n + 1, so pair 3 plays frames 6 and 7. Testing the second is
    // enough, since the first is then in range too.
    const SpriteRef second = SpriteAt(frames, 2 * pair + 1);
    ShowIfAny(image, second ? frames[2 * pair] : nullptr);
    player->m_SpriteList = {image->GetSprite(), second};
    if (second && player->IsRunning()) player->Play();
}

REGISTER_COMPONENT(ScheduleItem);

void ScheduleItem::Describe(Type<ScheduleItem>& type) {
    type.Field<&ScheduleItem::m_BgName>().Field<&ScheduleItem::m_NameText>().Field<&ScheduleItem::m_PropertyObject>();
}

void ScheduleItem::Check(DataCheck& check) const {
    // PlayFramePair uses the frame player without a null test, so it is demanded here.
    check.Require(m_NameText && m_BgName && m_BgName->Get<PlayFrameBySprites>(),
                  "needs a name and a picture with frames");
    for (const Node* change : m_PropertyObject) {
        check.Require(change && change->Find<Image>("property") && change->Find<Image>("vaule"),
                      "a change needs the images \"property\" and \"vaule\"");
    }
}

void ScheduleItem::UpdateScheduleInfo(const ScheduleInfo& info, Sprites bgSprite, Sprites propertySprite,
                                      Sprites valueSprite) {
    for (int i = 0; i < Count(m_PropertyObject); ++i) {
        Node* change = m_PropertyObject[i];
        // With four nodes and two changes, the last two nodes go off; changes beyond the nodes are
        // left out. PropertyNumber is read at the same place as PropertyState, so the two lists
        // must run in parallel.
        change->SetActive(i < Count(info.PropertyState));
        if (!change->IsActive()) continue;
        ShowIfAny(change->Find<Image>("property"), SpriteAt(propertySprite, info.PropertyState[i]));
        Image* tier = change->Find<Image>("vaule");
        ShowIfAny(tier, SpriteAt(valueSprite, info.PropertyNumber[i]));
        tier->SetNativeSize();
    }
    Extension::SetText(m_NameText, info.TitleName);
    PlayFramePair(m_BgName, bgSprite, info.ImageType);
}

void ScheduleItem::ScheduleInfoReset(Sprites bgSprite) {
    for (Node* change : m_PropertyObject) change->SetActive(false);
    // Needs a list with at least one sprite; the window's Check demands that.
    m_BgName->SetSprite(bgSprite.front());
}

}  // namespace Hollowmere
