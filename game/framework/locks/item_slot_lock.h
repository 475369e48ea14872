#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Slots that take bag items and give them back; it opens when slot i holds item i. The slots are saved. An item
/// that a slot will not take stays selected, and the lock says why.
class LockSetItemBase : public LockBase {
public:
    static constexpr int kEmpty = -1;
    /// What is said of an item that is no use to any slot.
    static constexpr char kWrongItemTipsID[] = "603";

    static void Describe(Type<LockSetItemBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;

    Strings m_ItemNames;
    std::vector<Image*> m_ItemImages;      ///< for each slot
    std::vector<SpriteRef> m_ItemSprites;  ///< for each item
    bool m_CanGet = false;                 ///< any listed item fits any slot
    std::string m_TipsID;
    /// What is said when an item of the list is offered to a slot that is not its own (without `m_CanGet`).
    std::string m_WrongSlotTipsID = kWrongItemTipsID;
    /// The slots' own items as seen from outside the close-up, say in its room: slot i's, shown while it holds
    /// item i. Entries may be missing.
    std::vector<Image*> m_RoomImages;
    std::vector<int> m_MyKey;  ///< the item in each slot

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    std::string SlotKey(int slot) const { return m_OpreationName + "Set" + std::to_string(slot); }
    void Restore(bool withItemSprites);
    Image* Dress(int slot, bool withItemSprite) const;
    /// The slot's picture outside the close-up, if it has one, shown or hidden at once as the slot is filled.
    void ShowInRoom(int slot) const;
    void TakeBack(int slot);
    void PutSelected(int slot);
};

}  // namespace Hollowmere
