/*
 * Loads the price of skipping each lock and counts, from the mission flags, how many of a
 * chapter's locks were solved or skipped. The counts share one filtered list, so they can be
 * compared with each other.
 */
#include "game/data/content/skip_manager.h"

#include "engine/base/lists.h"
#include "game/data/data_mgr.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

void SkipManager::Init() {
    skipData = ReadOptionalTable<SkipInfo>("SkipConsume", "skipConsume", "SkipConsume: ");
    m_Dic = IndexUniquely("SkipConsume", skipData, &SkipInfo::lockName);
}

int SkipManager::GetSkipInfoByNameForGold(std::string_view name) const {
    const SkipInfo* row = m_Dic.Find(skipData, name);
    return row ? row->useGold : 1;
}

std::vector<const SkipInfo*> SkipManager::GetSkipInfoForMisison(int mission) const {
    std::vector<const SkipInfo*> rows = RowsInSection(skipData, mission);
    // A row without a lock name has no flag of its own to test and would distort the counts.
    std::erase_if(rows, [](const SkipInfo* row) { return row->lockName.empty(); });
    return rows;
}

int SkipManager::GetSkipCount(int mission) const {
    return Count(GetSkipInfoForMisison(mission));
}

int SkipManager::CountDone(int mission, const char* keySuffix) const {
    // A lock "A" is solved under the key "A" and skipped under "AUseSkip".
    const auto isDone = [&](const SkipInfo* row) { return DataMgr::IsDo(row->lockName + keySuffix); };
    return static_cast<int>(std::ranges::count_if(GetSkipInfoForMisison(mission), isDone));
}

}  // namespace Hollowmere
