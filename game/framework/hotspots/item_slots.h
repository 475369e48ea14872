#pragma once

#include <span>
#include <string>
#include <string_view>

// For a thing that takes bag items, each through a hotspot of its own that the player does not touch: a part fitted
// before a lock can be played, an ingredient, a missing piece.

namespace Hollowmere {

class OperationItem;

/// Runs the first unused hotspot that wants the selected item. False when there is none.
bool UseSelectedItem(std::span<OperationItem* const> slots);

/// Says that the selected item is no use here or, with none selected, what is missing.
void ShowMissingItemTip(std::string_view missingTextId);

/// `UseSelectedItem`, or else `ShowMissingItemTip`. True when an item was used.
bool FitSelectedItem(std::span<OperationItem* const> slots, std::string_view missingTextId);

/// For sockets that are filled in order, whichever part goes in: when some socket wants the selected item, the next
/// free socket is saved as done and the item leaves the bag. Else, unless all are filled, `missingTextId` shows.
/// Nothing happens while the bag is shut.
bool FitNextPart(std::span<OperationItem* const> sockets, std::string_view missingTextId);

/// Which of `items` is selected in the bag: the position of the first that is, or -1.
int SelectedOf(std::span<const std::string> items);

}  // namespace Hollowmere
