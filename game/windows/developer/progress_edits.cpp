/*
 * Rewrites saved progress on behalf of the developers' windows, through free functions that keep
 * no state of their own. The chapter edits open that chapter's stores with GetMissionDatas and
 * then save flags into them, so the order of those two steps matters. Days pass through SetDay,
 * which bounds them. Both wipes clear stores and then open a chapter again, so that later saves
 * have somewhere to go.
 */
#include "game/windows/developer/progress_edits.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "game/data/config_tables.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/file_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"
#include "game/flow/mission_manager.h"
#include "game/windows/dossier/window_dossier.h"

namespace Hollowmere::ProgressEdits {
namespace {

namespace Data = GameDataManager;

// Marks one case as played. The stores are opened first because SaveDo is not told which chapter
// it writes to. For chapter 2 the closing flag is "M2P2Over", saved once through SaveDo and once
// through SaveDoGame.
void FinishChapter(int chapter, const SectionData& section) {
    Data::SetLastMission(chapter);
    Data::GetMissionDatas(chapter);
    if (!section.UnlockCondition.empty()) DataMgr::SaveDo(section.UnlockCondition.front());
    DataMgr::DoNegotiate(chapter);
    const std::string over = fmt::format("M{}P2Over", chapter);
    DataMgr::SaveDo(over);
    DataMgr::SaveDoGame(over);
    // Entry 0 names the first part's panel and a later entry the second part's; an empty list sets
    // neither.
    for (int part = 0; part < Count(section.EnterScene); ++part) {
        (part == 0 ? DataMgr::SetExitPanelP1Name : DataMgr::SetExitPanelP2Name)(section.EnterScene[part]);
    }
}

}  // namespace

void SetDay(int day) {
    // A negative day becomes 0, and one beyond the last case becomes that case's last day.
    Data::SetCurrentDay(std::clamp(day, 0, LastDayOf(kLastChapter)));
}

void SkipTutorials() {
    for (const char* flag : {Data::NoviceGuide, Data::NoviceGuide2, "CGBeginAnim"}) DataMgr::SaveDoGame(flag);
}

void FinishChaptersThrough(int chapter, std::span<const SectionData> cases) {
    Data::SetLastMission(chapter);
    SetDay(LastDayOf(chapter));
    // For chapter 2 the day becomes 2 * 3 - 1 = 5 and cases 0, 1 and 2 are closed. Climbing leaves
    // the highest case's stores open. A shorter `cases` ends the loop early.
    for (int i = 0; i <= chapter && i < Count(cases); ++i) FinishChapter(i, cases[i]);
}

void CatchAllTransformations(int chapter) {
    Data::GetMissionDatas(chapter);
    for (const TransformationInfo* info : TransformationManager::Instance().GetTransformationForMission(chapter))
        DataMgr::SaveDo(info->BeforeName);
    AchievementManager::Instance().AchievementComplete("TransformationAll");
}

void FindAllClues(int chapter) {
    Data::GetMissionDatas(chapter);
    for (const ClueInfo* clue : ClueManager::Instance().GetClueForMission(chapter)) DataMgr::SaveDo(clue->CompleteName);
    AchievementManager::Instance().AchievementComplete("ClueAll");
}

void SeeAllDialogues(int chapter) {
    Data::GetMissionDatas(chapter);
    Data::ConfigChatData().TestChatCount(chapter);
}

void SetScore(int chapter, int score) {
    Data::GetMissionDatas(chapter);
    Data::SetConsciousness(chapter, score);
}

void WipeAll() {
    // These must be read before the stores are cleared; they are put back at the end.
    const bool hasSound = Data::IsOpenSound();
    const bool hasMusic = Data::IsOpenBgSound();
    const int language = Data::Language();

    // The stores are emptied too, or their next save would bring the files back.
    MissionManager::Instance().ClearAll();
    FileManager::DeleteFile(Data::m_SettingName);
    Data::SettingData()->Clear();
    FileManager::DeleteFile(Data::m_GameName);
    Data::GameData()->Clear();
    TipManager::Instance().DeleteSave();
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) Data::ClearMissionDatas(chapter);
    Data::GetMissionDatas(0);

    Data::SetIsOpenSound(hasSound);
    Data::SetIsOpenBgSound(hasMusic);
    Data::SetLanguage(language);
    Data::SetLastMission(0);
    LogInfo("--清除数据--");
}

void WipeChapter(int chapter) {
    MissionManager::Instance().ClearAll();
    Data::ClearMissionDatas(chapter);
    // The day and the last mission stay as they were.
    Data::GetMissionDatas(chapter);
}

}  // namespace Hollowmere::ProgressEdits
