#pragma once

#include <string_view>

#include "game/data/content/tip_manager.h"

/// Which of a chapter's hints are still worth selling, by the progress in the open mission store.
namespace Hollowmere::HintRules {

/// The first hint that the player still needs, bought or not. Null when there is none.
const TipsInfo* FirstAvailable(int chapter);
/// The first of those that has not been bought.
const TipsInfo* NextBuyable(int chapter);
/// Whether a bought hint has served its purpose. Ticks its record, in memory, once its step is done.
bool IsFinished(std::string_view id);

}  // namespace Hollowmere::HintRules
