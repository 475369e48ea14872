/*
 * Passes each saved key first to the analytics tasks and then to the tips, adverts, achievements,
 * clues and schedule, in that fixed order. The key travels alone, without its value. Both task
 * queries look through the same mission table, and the event functions hand their name on to
 * TalkingDataGA.
 */
#include "game/data/game_analysis.h"

#include "engine/base/log.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/analytics_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/content/show_ad_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/data_mgr.h"
#include "services/publisher/analytics/talking_data.h"

namespace Hollowmere::GameAnalysis {

void SaveData(std::string_view key) {
    if (!DataMgr::IsDoAnalysis(key)) {
        const bool begins = GetStatisticsTaskBegin(key);
        // The finish column is asked only when no task begins with the key. A key that matches
        // neither is not marked, so it is looked up again next time.
        if (begins || GetStatisticsTaskFinish(key)) DataMgr::SaveDoAnalysis(key);
    }
    TipManager::Instance().CheckNeedSkipTip(key);
    ShowAdManager::Instance().ShowAd(key);
    AchievementManager::Instance().AchievementComplete(key);
    ClueManager::Instance().ShowClue(key, false);
    ScheduleManager::Instance().ShowSchedule(key);
}

bool GetStatisticsTaskBegin(std::string_view begin) {
    bool beginsAny = false;
    // There is no early return, because several tasks may begin with one key and each gets its own
    // log line.
    for (const StatisticsMissionInfo& task : TaskManager::Instance().GetStatisticsMission()) {
        if (!TaskManager::isCompletedTask(task, begin)) continue;
        LogInfo("TDGAMission.OnBegin{}", task.name);
        beginsAny = true;
    }
    return beginsAny;
}

bool GetStatisticsTaskFinish(std::string_view finish) {
    return FirstRow(TaskManager::Instance().GetStatisticsMission(), &StatisticsMissionInfo::finish, finish) != nullptr;
}

void LuckyEvent(std::string_view name) {
    TalkingDataGA::OnEvent("抽奖", {{"抽奖", std::string(name)}});
}

void DownEvent(std::string_view name) {
    TalkingDataGA::OnEvent(std::string(name), {{std::string(name), 1}});
}

}  // namespace Hollowmere::GameAnalysis
