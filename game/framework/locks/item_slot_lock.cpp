/*
 * Keeps in `m_MyKey` which item lies in each slot, and mirrors every change in the save, the
 * slot's picture and the optional picture in the room. Both set-ups rebuild that state through
 * `Restore`. A press on a slot takes its item back if it is filled, and otherwise puts in the
 * selected bag item. Only a placement can open the lock, since taking an item back never completes
 * the row.
 */
#include "game/framework/locks/item_slot_lock.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(LockSetItemBase);

void LockSetItemBase::Describe(Type<LockSetItemBase>& type) {
    using Lock = LockSetItemBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_ItemNames>()
        .Field<&Lock::m_ItemImages>()
        .Field<&Lock::m_ItemSprites>()
        .Field<&Lock::m_CanGet>()
        .Field<&Lock::m_TipsID>()
        .Field<&Lock::m_WrongSlotTipsID>()
        .Field<&Lock::m_RoomImages>();
}

// There may be more items than slots, and the rest are decoys: 3 slots with 5 names need 3 images
// but 5 sprites, and items 3 and 4 are right nowhere.
void LockSetItemBase::Check(DataCheck& check) const {
    const auto isUnique = [this](const std::string& name) { return std::ranges::count(m_ItemNames, name) == 1; };
    FieldCheck(check, *this)
        .AtLeast(m_Triggers, 1)
        .Length(m_ItemImages, Count(m_Triggers))
        .AtLeast(m_ItemNames, Count(m_Triggers))
        .Length(m_ItemSprites, Count(m_ItemNames))
        .That(m_ItemNames, std::ranges::all_of(m_ItemNames, isUnique), "names an item twice")
        .That(m_ItemImages, std::ranges::find_first_of(m_ItemImages, m_Triggers) == m_ItemImages.end(),
              "must not be the triggers")
        .That(m_RoomImages, Count(m_RoomImages) <= Count(m_Triggers), "has more entries than there are slots");
}

void LockSetItemBase::OpenInit() {
    Restore(true);
    LockBase::OpenInit();
}

void LockSetItemBase::CloseInit() {
    Restore(m_CanGet);
    LockBase::CloseInit();
}

// Slots start empty, and a saved number outside `m_ItemNames` leaves its slot so; `Dress` can then
// index the sprites by `m_MyKey`.
void LockSetItemBase::Restore(bool withItemSprites) {
    m_MyKey.assign(m_Triggers.size(), kEmpty);
    for (int slot = 0; slot < Count(m_MyKey); ++slot) {
        const int item = GetInt(SlotKey(slot), kEmpty);
        if (!InRange(m_ItemNames, item)) continue;
        m_MyKey[slot] = item;
        Extension::Visiable(Dress(slot, withItemSprites));
        ShowInRoom(slot);
    }
}

void LockSetItemBase::ShowInRoom(int slot) const {
    Image* image = InRange(m_RoomImages, slot) ? m_RoomImages[slot] : nullptr;
    if (!image) return;
    image->SetTakesTouches(false);
    m_MyKey[slot] == slot ? Extension::Visiable(image) : Extension::InVisiable(image);
}

// `m_MyKey[slot]` must be set before this is called with `withItemSprite`: `kEmpty` would index
// the sprites at -1.
Image* LockSetItemBase::Dress(int slot, bool withItemSprite) const {
    Image* image = m_ItemImages[slot];
    if (withItemSprite) {
        image->SetSprite(m_ItemSprites[m_MyKey[slot]]);
        image->SetNativeSize();
    } else {
        image->SetTakesTouches(false);
    }
    return image;
}

void LockSetItemBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!Screen().IsBagOpen() || !InRange(m_MyKey, index)) return;
    if (m_MyKey[index] != kEmpty) {
        TakeBack(index);
    } else if (Screen().HasSelection()) {
        PutSelected(index);
    } else if (!m_TipsID.empty()) {
        ShowTopTip(m_TipsID);
    }
}

void LockSetItemBase::TakeBack(int slot) {
    const std::string& item = m_ItemNames[m_MyKey[slot]];
    // The bag must accept the item before the slot is emptied; otherwise the item would be in
    // neither.
    if (!Screen().GiveItem(item)) return LogError("===没有此道具:{}", item);
    SaveString(SlotKey(slot), "");
    m_MyKey[slot] = kEmpty;
    Extension::Hide(m_ItemImages[slot]);
    ShowInRoom(slot);
}

void LockSetItemBase::PutSelected(int slot) {
    const int item = SelectedOf(m_ItemNames);
    if (item < 0) return ShowTopTip(kWrongItemTipsID);
    // Without `m_CanGet` a slot takes its own item only, so the lock opens as soon as the last
    // slot is filled.
    if (!m_CanGet && item != slot) return ShowTopTip(m_WrongSlotTipsID);
    m_MyKey[slot] = item;
    Extension::Show(Dress(slot, m_CanGet));
    ShowInRoom(slot);
    SaveInt(SlotKey(slot), item);
    Screen().UseSelected();
    // Compares the slots with 0, 1, 2 and so on: with three slots {0, 1, 2} opens, while {1, 0, 2}
    // is full but wrong.
    if (std::ranges::equal(m_MyKey, std::views::iota(0, Count(m_MyKey)))) LockOpen();
}

}  // namespace Hollowmere
