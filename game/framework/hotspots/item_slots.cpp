/*
 * Matches the item selected in the bag with hotspots that are worked from code instead of by a
 * tap. Selection and bag state are asked of the current stage each time, while what has been used
 * is kept by the hotspots. The fitting functions return true only when a hotspot was run, so a
 * caller can go on to its own follow-up.
 */
#include "game/framework/hotspots/item_slots.h"

#include "engine/base/lists.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kWrongItem[] = "603";

// The slot must not be null; UseSelectedItem tests for that first.
bool WantsSelected(const OperationItem* slot) {
    return Stage::Current().IsSelected(slot->m_SelectItem.m_ItemName);
}

}  // namespace

bool UseSelectedItem(std::span<OperationItem* const> slots) {
    // Done slots are passed over, so two slots that want the same item are served one after the
    // other.
    const auto slot = std::ranges::find_if(slots, [](const OperationItem* candidate) {
        return candidate && !candidate->IsDone() && WantsSelected(candidate);
    });
    if (slot == slots.end()) return false;
    (*slot)->OnPointerClick(true);
    return true;
}

void ShowMissingItemTip(std::string_view missingTextId) {
    ShowTopIfAny(Stage::Current().HasSelection() ? kWrongItem : missingTextId);
}

bool FitSelectedItem(std::span<OperationItem* const> slots, std::string_view missingTextId) {
    if (UseSelectedItem(slots)) return true;
    ShowMissingItemTip(missingTextId);
    return false;
}

bool FitNextPart(std::span<OperationItem* const> sockets, std::string_view missingTextId) {
    // The number of done sockets is also the index of the next free one, so they must be filled
    // from the front. With the first of three done, the count is 1 and sockets[1] comes next.
    const auto filled = std::ranges::count_if(sockets, &OperationItem::IsDone);
    if (!Stage::Current().IsBagOpen() || filled >= Count(sockets)) return false;
    // Done sockets are searched too, because the socket that names the part need not be the one
    // that gets filled.
    const auto wanting = std::ranges::find_if(sockets, WantsSelected);
    if (wanting == sockets.end()) {
        ShowTopIfAny(missingTextId);
        return false;
    }
    const std::string part = (*wanting)->m_SelectItem.m_ItemName;
    // Saved now, since the part leaves the bag now.
    sockets[filled]->OnPointerClickSave(false);
    Stage::Current().TakeItem(part);
    return true;
}

int SelectedOf(std::span<const std::string> items) {
    const auto selected =
        std::ranges::find_if(items, [](const std::string& name) { return Stage::Current().IsSelected(name); });
    return selected == items.end() ? -1 : static_cast<int>(selected - items.begin());
}

}  // namespace Hollowmere
