/*
 * Goes through a chapter's hints in the order TipManager gives them and picks the first that is
 * neither solved nor overtaken and that IsCurrMisson accepts. No result is kept, so each call
 * judges the progress afresh.
 */
#include "game/windows/hints/hint_rules.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/data_mgr.h"

namespace Hollowmere::HintRules {
namespace {

// The condition is a comma-separated list whose keys must all be done: "a,b" needs both. A null
// hint or an empty key counts as unsolved.
bool IsSolved(const TipsInfo* hint) {
    return hint && std::ranges::all_of(Split(hint->Condition, ','),
                                       [](const std::string& key) { return !key.empty() && DataMgr::IsDo(key); });
}

/// Whether the player has got past a later step that makes this one needless.
bool IsOvertaken(const TipsInfo& hint) {
    const TipManager& tips = TipManager::Instance();
    // A rule with ID 7 and CloseTips "3,4" withdraws hints 3 and 4 once hint 7 is solved.
    return std::ranges::any_of(tips.m_NeedSkipTip.needSkipTip, [&](const SkipTip& rule) {
        return Has(Split(rule.CloseTips, ','), hint.ID) && IsSolved(tips.GetTipInfoByID(rule.ID));
    });
}

bool IsAvailable(const TipsInfo& hint) {
    return !IsSolved(&hint) && !IsOvertaken(hint) && TipManager::Instance().IsCurrMisson(hint.ID);
}

}  // namespace

const TipsInfo* FirstAvailable(int chapter) {
    for (const TipsInfo* hint : TipManager::Instance().GetNowMissionAllTipsInfo(chapter)) {
        if (IsAvailable(*hint)) return hint;
    }
    return nullptr;
}

const TipsInfo* NextBuyable(int chapter) {
    for (const TipsInfo* hint : TipManager::Instance().GetNowMissionAllTipsInfo(chapter)) {
        if (IsAvailable(*hint) && !TipManager::Instance().IsUnLock(hint->ID)) return hint;
    }
    return nullptr;
}

bool IsFinished(std::string_view id) {
    AlreadyBuyTip* record = TipManager::Instance().GetAlreadyBuyTip(id);
    if (!record) return false;
    // The tick is only ever set here, so a hint marked complete by other means stays finished even
    // while its condition is unmet.
    if (IsSolved(TipManager::Instance().GetTipInfoByID(id))) record->IsComplete = true;
    return record->IsComplete;
}

}  // namespace Hollowmere::HintRules
