#pragma once

#include "game/data/content/content_manager.h"
#include "game/data/content/word_table.h"

namespace Hollowmere {

struct ClueInfo {
    int ID = 0;
    std::string Name;          ///< word id of its name, and the mission flag that says it was revealed
    std::string CompleteName;  ///< the mission key whose save reveals it
    std::string UnlockName;    ///< mission flag: its tip was bought
    int InSection = 0;
    std::string ImageName;
    std::string TipsImageName;
    std::string TipsTitleName;
    int UseGold = 0;
    std::string CloseUp;  ///< template of the close-up that shows it
    JSON_FIELDS(ID, Name, CompleteName, UnlockName, InSection, ImageName, TipsImageName, TipsTitleName, UseGold,
                CloseUp)
};

/// The clues that the player collects into the dossier. The counts read the open mission store.
class ClueManager : public ContentManager<ClueManager> {
public:
    static constexpr std::string_view kName = "ClueManager";

    void Init();
    /// Reveals the clue that the key completes, unless that was done before. With `isShowPop` its close-up opens.
    void ShowClue(std::string_view completeName, bool isShowPop);

    const ClueInfo* GetClueInfoForCompleteName(std::string_view name) const { return m_Dic.Find(m_ClueData, name); }
    const ClueInfo* GetClueInfoForName(std::string_view name) const { return GetClueInfoForCompleteName(name); }
    const ClueInfo* GetClueInfoForId(int ID) const { return FirstRow(m_ClueData, &ClueInfo::ID, ID); }
    std::vector<const ClueInfo*> GetClueForMission(int mission) const { return RowsInSection(m_ClueData, mission); }
    int GetClueCountForMission(int mission) const;
    int GetClueCompleteCountForMission(int mission) const;
    std::string GetClueWord(std::string_view id) const { return m_ClueWordData.GetTipWord(id); }

private:
    void Reveal(const ClueInfo& clue) const;

    std::vector<ClueInfo> m_ClueData;
    RowIndex<std::string> m_Dic;
    WordTable m_ClueWordData;
};

}  // namespace Hollowmere
