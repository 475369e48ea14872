#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Slots that take bag items and give them back; it opens when slot i holds item i. The slots are saved.
class LockSetItemBase : public LockBase {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Type<LockSetItemBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;

    Strings m_ItemNames;
    std::vector<Image*> m_ItemImages;      ///< for each slot
    std::vector<SpriteRef> m_ItemSprites;  ///< for each item
    bool m_CanGet = false;                 ///< any listed item fits any slot
    std::string m_TipsID;
    std::vector<int> m_MyKey;  ///< the item in each slot

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    std::string SlotKey(int slot) const { return m_OpreationName + "Set" + std::to_string(slot); }
    void Restore(bool withItemSprites);
    Image* Dress(int slot, bool withItemSprite) const;
    void TakeBack(int slot);
    void PutSelected(int slot);
};

}  // namespace Hollowmere
