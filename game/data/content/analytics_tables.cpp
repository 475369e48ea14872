/*
 * Loads the two analytics tables and tests whether a progress key is the last one a task still
 * waits for.
 */
#include "game/data/content/analytics_tables.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/data_mgr.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

void TaskManager::Init() {
    m_TaskData = ReadRequiredTable<StatisticsMissionInfo>("StatisticsMission", "statisticsMission");
}

bool TaskManager::isCompletedTask(const StatisticsMissionInfo& info, std::string_view begin) {
    const std::vector<std::string> keys = Split(info.begin, ',');
    // With the keys "a,b", "b" begins the task only while a is done and b is not, so the test must
    // come before b is saved as a game flag.
    return Has(keys, begin) &&
           std::ranges::all_of(keys, [&](const std::string& key) { return DataMgr::IsDoGame(key) == (key != begin); });
}

void LevelManager::Init() {
    statisticsLevelData = ReadRequiredTable<LevelInfo>("statisticsLevel", "statisticsLevel");
    m_Dic = IndexUniquely("statisticsLevel", statisticsLevelData, &LevelInfo::condition);
}

}  // namespace Hollowmere
