#pragma once

#include <optional>

#include "game/data/item_info.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

/// One slot of the bag.
class BagItem : public Component {
public:
    static void Describe(Type<BagItem>& type);

    void Init(Window_Bag* bag) { m_Bag = bag; }
    /// Takes the item. The icon stays off until the item has flown in.
    void Refresh(const ItemInfo& info);
    void Clear();
    void Select();
    void UnSelect();
    /// The mark of an item that is chosen as a part.
    void ChooseChooseCompound();
    void CancelChooseCompound();
    void Btn_ItemClick();

    bool Holds(std::string_view name) const { return m_Info && m_Info->m_ItemName == name; }
    bool Holds(ItemType type) const { return m_Info && m_Info->m_ItemType == type; }

    std::optional<ItemInfo> m_Info;
    Image* m_Trigger = nullptr;
    Image* m_Icon = nullptr;
    Image* m_compoundIcon = nullptr;
    Image* m_chooseCompoundItem = nullptr;
    Image* m_ChooseCursorImage = nullptr;

private:
    void SetOutlined(bool outlined);

    Window_Bag* m_Bag = nullptr;
};

}  // namespace Hollowmere
