#pragma once

#include "game/data/content/content_manager.h"

namespace Hollowmere {

struct SkipInfo {
    int ID = 0;
    std::string lockName;  ///< the lock's mission key
    int useGold = 0;
    std::string say;
    int InSection = 0;
    JSON_FIELDS(ID, lockName, useGold, say, InSection)
};

/// The price of skipping each lock. The counts read the open mission store.
class SkipManager : public ContentManager<SkipManager> {
public:
    static constexpr std::string_view kName = "SkipManager";

    void Init();
    /// A lock without a row costs 1.
    int GetSkipInfoByNameForGold(std::string_view name) const;
    /// The chapter's skippable locks; how many they are, how many are solved, and how many were skipped.
    std::vector<const SkipInfo*> GetSkipInfoForMisison(int mission) const;
    int GetSkipCount(int mission) const;
    int GetCompleteGameCount(int mission) const { return CountDone(mission, ""); }
    int GetUseSkipCount(int mission) const { return CountDone(mission, "UseSkip"); }

private:
    int CountDone(int mission, const char* keySuffix) const;

    std::vector<SkipInfo> skipData;
    RowIndex<std::string> m_Dic;
};

}  // namespace Hollowmere
