#include "game/framework/hotspots/item_slots.h"

#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kWrongItem[] = "603";

}  // namespace

bool UseSelectedItem(std::span<OperationItem* const> slots) {
    const Stage& bag = Stage::Current();
    const auto slot = std::ranges::find_if(slots, [&bag](const OperationItem* candidate) {
        return candidate && !candidate->IsDone() && bag.IsSelected(candidate->m_SelectItem.m_ItemName);
    });
    if (slot == slots.end()) return false;
    (*slot)->OnPointerClick(true);
    return true;
}

void ShowMissingItemTip(std::string_view missingTextId) {
    ShowTopIfAny(Stage::Current().HasSelection() ? kWrongItem : missingTextId);
}

}  // namespace Hollowmere
