/*
 * Draws one slot of the bag and passes its taps to the bag, which decides what is selected. A slot
 * is empty while m_Info has no value, and the same slot is filled and emptied repeatedly through
 * Refresh and Clear. Select and UnSelect only move and mark the pictures; the bag keeps the
 * selection itself.
 */
#include "game/windows/bag/bag_item.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"
#include "game/windows/widgets/blink.h"

namespace Hollowmere {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSelectedX = -20;
constexpr float kCursorParkedX = 110;

}  // namespace

REGISTER_COMPONENT(BagItem);

void BagItem::Describe(Type<BagItem>& type) {
    type.Field<&BagItem::m_Trigger>()
        .Field<&BagItem::m_Icon>()
        .Field<&BagItem::m_compoundIcon>()
        .Field<&BagItem::m_chooseCompoundItem>()
        .Field<&BagItem::m_ChooseCursorImage>()
        .Operation("Btn_ItemClick", &BagItem::Btn_ItemClick);
}

void BagItem::Refresh(const ItemInfo& info) {
    m_Info = info;
    m_Icon->SetSprite(info.m_Sprite);
    m_Trigger->SetTakesTouches(true);
    // Holds reads m_Info, so the new item has to be stored first.
    m_compoundIcon->SetEnabled(Holds(ItemType::Combi));
    SetActive(true);
}

void BagItem::Clear() {
    m_Info.reset();
    m_Icon->SetEnabled(false);
    m_Trigger->SetTakesTouches(false);
    m_compoundIcon->SetEnabled(false);
    Extension::InVisiable(m_chooseCompoundItem, false);
}

// The slot must hold an item, since its name is read for the message at the top.
void BagItem::Select() {
    Tweens::MoveLocalX(m_Trigger, kSelectedX, kSlideSeconds);
    SetOutlined(true);
    UIRoot::Instance().ShowTop(m_Info->m_ItemName);
    Tweens::Complete(m_ChooseCursorImage->GetNode());
    Tweens::MoveLocalX(m_ChooseCursorImage, 0, kSlideSeconds).OnComplete([this] {
        Extension::Visiable(m_ChooseCursorImage);
        Extension::RunBlink(m_ChooseCursorImage, 0.5f, 3);
    });
}

void BagItem::UnSelect() {
    Node* cursor = m_ChooseCursorImage->GetNode();
    // The slide is ended before the cursor is parked, or it would carry the cursor back to 0. The
    // blink is stopped afterwards, since the slide's end is what starts one.
    Tweens::Complete(cursor);
    cursor->SetLocalPosition({kCursorParkedX, cursor->LocalPosition().y});
    if (Blink* blink = cursor->Get<Blink>()) blink->Stop();
    // A slide out to -20 that is still running must not fight the one back to 0.
    Tweens::Kill(m_Trigger->GetNode());
    Tweens::MoveLocalX(m_Trigger, 0, kSlideSeconds);
    SetOutlined(false);
    Extension::InVisiable(m_chooseCompoundItem, false);
}

void BagItem::SetOutlined(bool outlined) {
    if (Outline* outline = m_Icon->Get<Outline>()) outline->SetEnabled(outlined);
}

void BagItem::ChooseChooseCompound() {
    Extension::Show(m_chooseCompoundItem, true);
}
void BagItem::CancelChooseCompound() {
    Extension::Hide(m_chooseCompoundItem, false);
}

void BagItem::Btn_ItemClick() {
    SoundManager::Instance().PlayButtonEffect();
    m_Bag->SelectItem(this);
}

}  // namespace Hollowmere
