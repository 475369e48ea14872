#pragma once

#include "game/data/content/content_manager.h"

namespace Hollowmere {

struct StatisticsMissionInfo {
    int ID = 0;
    std::string name;
    std::string begin;  ///< comma-separated keys
    std::string finish;
    std::string beginSay, finishSay;
    JSON_FIELDS(ID, name, begin, finish, beginSay, finishSay)
};

/// The analytics tasks, which begin and finish on progress keys.
class TaskManager : public ContentManager<TaskManager> {
public:
    static constexpr std::string_view kName = "TaskManager";

    void Init();
    /// Whether saving `begin` begins the task: it is the only one of the task's keys that is not a done game flag.
    static bool isCompletedTask(const StatisticsMissionInfo& info, std::string_view begin);
    const std::vector<StatisticsMissionInfo>& GetStatisticsMission() const { return m_TaskData; }

private:
    std::vector<StatisticsMissionInfo> m_TaskData;
};

struct LevelInfo {
    int ID = 0;
    std::string say;
    std::string condition;
    JSON_FIELDS(ID, say, condition)
};

/// The analytics levels, by progress key.
class LevelManager : public ContentManager<LevelManager> {
public:
    static constexpr std::string_view kName = "LevelManager";

    void Init();
    const LevelInfo* GetLevelInfoByID(std::string_view condition) const {
        return m_Dic.Find(statisticsLevelData, condition);
    }

private:
    std::vector<LevelInfo> statisticsLevelData;
    RowIndex<std::string> m_Dic;
};

}  // namespace Hollowmere
