#pragma once

#include "game/data/content/content_manager.h"
#include "game/data/content/word_table.h"

namespace Hollowmere {

struct TipsInfo {
    std::string ID;  ///< the chapter, "_" and a running number
    std::string PicName;
    int UseGold = 0;
    int UseGold_Free = 0;
    std::string Condition;  ///< comma-separated mission keys that the hint answers
    std::string InScene;    ///< "from,until": it applies while the first key is done and the second is not
    std::string Des;
    JSON_FIELDS(ID, PicName, UseGold, UseGold_Free, Condition, InScene, Des)

    int Gold() const { return UseGold; }
    int GetMissionId() const;
};

struct TipData {
    std::vector<TipsInfo> tipConfig;

    const TipsInfo* GetTipInfoByID(std::string_view id) const { return FirstRow(tipConfig, &TipsInfo::ID, id); }
    void RemoveTipInfoByID(std::string_view id);
};

struct SkipTip {
    std::string ID;
    std::string Condition;
    std::string CloseTips;  ///< comma-separated hints that buying `ID` answers as well
    JSON_FIELDS(ID, Condition, CloseTips)
};

struct NeedSkipTip {
    std::vector<SkipTip> needSkipTip;
};

struct AlreadyBuyTip {
    std::string ID;
    bool IsComplete = false;
    JSON_FIELDS(ID, IsComplete)
};

/// The hints of all chapters, and the list of those bought, which has a save file of its own.
class TipManager : public ContentManager<TipManager> {
public:
    static constexpr std::string_view kName = "TipManager";

    void Init(std::string_view tipConfigName, std::string_view tipwordName, std::string_view saveName);

    const TipsInfo* GetTipInfoByID(std::string_view id) const { return m_TipData.GetTipInfoByID(id); }
    /// In table order; empty when the chapter has no hints.
    std::vector<const TipsInfo*> GetNowMissionAllTipsInfo(int mission) const;
    std::string GetTipWord(std::string_view id) const { return m_Tipsword.GetTipWord(id); }
    /// Whether the hint belongs to the stretch of the story that the player is in.
    bool IsCurrMisson(std::string_view ID) const;

    bool IsUnLock(std::string_view ID) const { return FirstRow(m_GameTips, &AlreadyBuyTip::ID, ID) != nullptr; }
    /// Valid until the bought list next changes. A change to the record is saved with the next purchase.
    AlreadyBuyTip* GetAlreadyBuyTip(std::string_view ID) { return FirstRow(m_GameTips, &AlreadyBuyTip::ID, ID); }
    /// Records a purchase. False only for an empty id.
    bool AddUnLock(std::string_view ID, int nowMission);
    static bool AddUnLockTip(std::string_view ID, int nowMission) { return Instance().AddUnLock(ID, nowMission); }
    /// Puts the chapter's bought hints in table order, in memory.
    void SortGameTips(int nowMission);
    /// The chapter's bought hints that belong to the present stretch.
    std::vector<std::string> GetMissionAreadyBuyTips(int mission) const;
    /// The chapter's bought hints, whatever their stretch.
    int GetMissionAreadyBuyTipsCount(int mission) const;
    int GetBuyTipsCount(int mission) const { return GetMissionAreadyBuyTipsCount(mission); }

    void DeleteSave();
    void ClearDataByMission(int mission);
    /// These two forget the bought hints without touching the file.
    void ClearData() { m_GameTips.clear(); }
    void Clear() { ClearData(); }

    // Hooks for a saved key and for a deleted chapter record. Hints need neither today.
    void CheckNeedSkipTip(std::string_view /*condition*/) {}
    void ReViewResetComplete(int /*mission*/) {}

    TipData m_TipData;
    NeedSkipTip m_NeedSkipTip;

private:
    std::vector<std::string> BoughtIds(int mission) const;
    void AnswerClosedTips(std::string_view ID) const;

    WordTable m_Tipsword;
    std::vector<AlreadyBuyTip> m_GameTips;
    std::string m_SaveName;
};

}  // namespace Hollowmere
