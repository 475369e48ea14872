#include "game/framework/hotspots/item_slots.h"

#include "game/framework/hotspots/operation_item.h"
#include "game/windows/bag/window_bag.h"

namespace Hollowmere {
namespace {

constexpr char kWrongItem[] = "603";

}  // namespace

bool UseSelectedItem(std::span<OperationItem* const> slots) {
    const Window_Bag* bag = GameBase::Bag();
    const auto slot = std::ranges::find_if(slots, [bag](const OperationItem* candidate) {
        return bag && candidate && !candidate->IsDone() && bag->IsSelect(candidate->m_SelectItem.m_ItemName);
    });
    if (slot == slots.end()) return false;
    (*slot)->OnPointerClick(true);
    return true;
}

void ShowMissingItemTip(std::string_view missingTextId) {
    const Window_Bag* bag = GameBase::Bag();
    ShowTopIfAny(bag && bag->IsSelectItem() ? kWrongItem : missingTextId);
}

}  // namespace Hollowmere
