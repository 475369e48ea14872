/*
 * Loads the achievements, tests their rules when a key or milestone is reported, then announces
 * and records what is newly earned. Init must run first: it fills achievementUseData with pointers
 * into achievementData, which must not be resized while they are in use. The game flag named by
 * Title marks an achievement as earned, and the tests, the sort and the count all read it.
 */
#include "game/data/content/achievement_manager.h"

#include <tuple>

#include "game/data/announcer.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {
namespace {

bool IsEarned(const AchievementInfo* row) {
    return DataMgr::IsDoGame(row->Title);
}

}  // namespace

void AchievementManager::Init() {
    // The pointers are dropped before the rows they point into are replaced.
    achievementUseData.clear();
    achievementData = ReadRequiredTable<AchievementInfo>("AchievementData", "achievementData");
    for (AchievementInfo& row : achievementData) {
        if (row.Title.empty() || row.IsShow <= 0) continue;
        // A rule that cannot be read still leaves the achievement in the player's list.
        row.rule = AchievementRule::Parse(row.Complete);
        achievementUseData.push_back(&row);
    }
    m_AchievementWordData = WordTable::Load("AchievementWord", "achievementWord", "成就多语言配置文件错误!");
}

void AchievementManager::AchievementComplete(std::string_view name) {
    for (const AchievementInfo* row : achievementUseData) {
        if (!row->rule || IsEarned(row) || !row->rule->IsMet(name)) continue;
        GetAnnouncer().ShowBanner(LanguageManager::GetText("Title_2"),
                                  TextWithName("TitleColor_3", GetAchievementWord(row->Title)));
        // Once the flag is saved, IsEarned makes later calls skip this row, so the banner is not
        // repeated.
        DataMgr::SaveDoGame(row->Title);
        GetAnnouncer().AchievementEarned();
    }
}

void AchievementManager::ShowAchievementComplete(std::string_view name) {
    const TransformationManager& transformations = TransformationManager::Instance();
    const TransformationInfo* row = transformations.GetTransformationInfoForName(name);
    if (!row) return;

    const int chapter = GameDataManager::LastMission();
    const int done = transformations.GetTransformationCompleteCountForMission(chapter);
    const int total = transformations.GetTransformationCountForMission(chapter);
    // The count is kept on the line of the name it counts.
    const std::string caught = TextWithName("TitleColor_1", transformations.GetTransformationWord(row->Name));
    GetAnnouncer().ShowBanner(LanguageManager::GetText("Title_1"), fmt::format("{}\u00a0({}/{})", caught, done, total));
    // At 6 of 7 only the banner shows; at 7 of 7 the milestone is tested as well.
    if (done >= total) AchievementComplete("TransformationAll");
}

void AchievementManager::AchievementStort() {
    std::ranges::stable_sort(achievementUseData, {}, [](const AchievementInfo* row) {
        // false sorts before true, hence the negated Unlock: earned 1, unbought 2 and bought 5
        // come out as 5, 2, 1.
        return std::tuple(IsEarned(row), !DataMgr::IsDoGame(row->Unlock), row->ID);
    });
}

int AchievementManager::GetCompleteCount() const {
    return static_cast<int>(std::ranges::count_if(achievementUseData, IsEarned));
}

}  // namespace Hollowmere
