#pragma once

#include <span>
#include <string_view>

// For a thing that takes several bag items, each through a hotspot of its own that the player does not touch.

namespace Hollowmere {

class OperationItem;

/// Runs the first unused hotspot that wants the selected item. False when there is none.
bool UseSelectedItem(std::span<OperationItem* const> slots);

/// Says that the selected item is no use here or, with none selected, what is missing.
void ShowMissingItemTip(std::string_view missingTextId);

}  // namespace Hollowmere
