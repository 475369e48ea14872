#include "game/windows/planner/schedule_item.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/schedule_manager.h"
#include "game/windows/extension.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {

SpriteRef SpriteForRow(Sprites sprites, int index, const ScheduleInfo& row) {
    if (InRange(sprites, index)) return sprites[index];
    LogError("The activity {} asks for picture {} of {}", row.TitleName, index, sprites.size());
    return nullptr;
}

void ShowIfAny(Image* image, const SpriteRef& sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

void PlayFramePair(Image* image, Sprites frames, int pair, const ScheduleInfo& row) {
    PlayFrameBySprites* player = image->Get<PlayFrameBySprites>();
    player->Stop();
    const SpriteRef second = SpriteForRow(frames, 2 * pair + 1, row);
    ShowIfAny(image, second ? frames[2 * pair] : nullptr);
    player->m_SpriteList = {image->GetSprite(), second};
    if (second && player->IsRunning()) player->Play();
}

REGISTER_COMPONENT(ScheduleItem);

void ScheduleItem::Describe(Type<ScheduleItem>& type) {
    type.Field("m_BgName", &ScheduleItem::m_BgName).Field("m_NameText", &ScheduleItem::m_NameText).Field("m_PropertyObject", &ScheduleItem::m_PropertyObject);
}

void ScheduleItem::Check(DataCheck& check) const {
    check.Require(m_NameText && m_BgName && m_BgName->Get<PlayFrameBySprites>(), "needs a name and a picture with frames");
    for (const Node* change : m_PropertyObject) {
        check.Require(change && change->Find<Image>("property") && change->Find<Image>("vaule"), "a change needs the images \"property\" and \"vaule\"");
    }
}

void ScheduleItem::UpdateScheduleInfo(const ScheduleInfo& info, Sprites bgSprite, Sprites propertySprite, Sprites valueSprite) {
    if (info.PropertyState.size() > m_PropertyObject.size()) LogError("The activity {} has too many changes", info.TitleName);
    for (int i = 0; i < Count(m_PropertyObject); ++i) {
        Node* change = m_PropertyObject[i];
        change->SetActive(i < Count(info.PropertyState));
        if (!change->IsActive()) continue;
        ShowIfAny(change->Find<Image>("property"), SpriteForRow(propertySprite, info.PropertyState[i], info));
        Image* tier = change->Find<Image>("vaule");
        ShowIfAny(tier, SpriteForRow(valueSprite, info.PropertyNumber[i], info));
        tier->SetNativeSize();
    }
    Extension::SetText(m_NameText, info.TitleName);
    PlayFramePair(m_BgName, bgSprite, info.ImageType, info);
}

void ScheduleItem::ScheduleInfoReset(Sprites bgSprite) {
    for (Node* change : m_PropertyObject) change->SetActive(false);
    m_BgName->SetSprite(bgSprite.front());
}

}  // namespace Hollowmere
