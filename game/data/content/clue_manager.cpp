/*
 * Reveals a clue when its mission key arrives, and reports the achievement once the chapter's
 * clues are all found. ShowClue looks the key up and passes a clue not yet revealed to Reveal,
 * which saves its flags, shows a banner and then counts the chapter's done clues.
 */
#include "game/data/content/clue_manager.h"

#include "engine/base/lists.h"
#include "game/data/announcer.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

void ClueManager::Init() {
    m_ClueData = ReadRequiredTable<ClueInfo>("ClueData", "clueData");
    m_Dic = IndexUniquely("ClueData", m_ClueData, &ClueInfo::CompleteName);
    m_ClueWordData = WordTable::Load("ClueWord", "clueWord");
}

void ClueManager::ShowClue(std::string_view completeName, bool isShowPop) {
    const ClueInfo* clue = GetClueInfoForCompleteName(completeName);
    if (!clue) return;
    // The name's flag guards only the reveal, so the close-up can open again for a known clue.
    if (!DataMgr::IsDo(clue->Name)) Reveal(*clue);
    if (isShowPop) GetAnnouncer().ShowCloseUp(clue->CloseUp);
}

void ClueManager::Reveal(const ClueInfo& clue) const {
    GameDataManager::SaveDoMissionData(clue.Name);
    GameDataManager::SaveDoMissionData(clue.CompleteName);
    GetAnnouncer().ShowBanner(LanguageManager::GetText("Title_3"),
                              TextWithName("TitleColor_2", GetClueWord(clue.Name)));

    const int chapter = GameDataManager::LastMission();
    // The count tests CompleteName, so it must follow the saves above: the fifth of five clues
    // then counts itself, and 5 >= 5 holds.
    if (GetClueCompleteCountForMission(chapter) >= GetClueCountForMission(chapter)) {
        AchievementManager::Instance().AchievementComplete("ClueAll");
    }
}

int ClueManager::GetClueCountForMission(int mission) const {
    return Count(GetClueForMission(mission));
}

int ClueManager::GetClueCompleteCountForMission(int mission) const {
    return static_cast<int>(std::ranges::count_if(GetClueForMission(mission), DataMgr::IsDo, &ClueInfo::CompleteName));
}

}  // namespace Hollowmere
