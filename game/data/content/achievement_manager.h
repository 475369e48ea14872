#pragma once

#include "game/data/content/achievement_rule.h"
#include "game/data/content/content_manager.h"
#include "game/data/content/word_table.h"

namespace Hollowmere {

struct AchievementInfo {
    int ID = 0;
    std::string Title;      ///< word id of its name, and the game flag that says it was earned
    std::string Subtitlee;  ///< word id of its description
    std::string Complete;   ///< the rule
    std::string Unlock;     ///< game flag: the description was bought
    int UseGold = 0;
    int IsShow = 0;
    JSON_FIELDS(ID, Title, Subtitlee, Complete, Unlock, UseGold, IsShow)

    std::optional<AchievementRule> rule;  ///< `Complete` as read at load; none can never be earned
};

/// Decides which achievements have been earned, announces them and records them in the game store.
class AchievementManager : public ContentManager<AchievementManager> {
public:
    static constexpr std::string_view kName = "AchievementManager";

    void Init();
    /// Tests every rule against a saved key, or a milestone: "XSZ", "ClueAll", "TransformationAll", "DeleteRecord".
    void AchievementComplete(std::string_view name);
    /// Announces the transformation whose key is `name`.
    void ShowAchievementComplete(std::string_view name);
    static bool IsYSZComplete(int itemValue, std::string_view itemEqual, int vaule) {
        return AchievementRule::Compare(itemValue, itemEqual, vaule);
    }

    /// The achievements that exist for the player.
    const std::vector<const AchievementInfo*>& GetachievementData() const { return achievementUseData; }
    /// Sorts those: unearned before earned, then bought descriptions first, then by id.
    void AchievementStort();
    int GetCompleteCount() const;
    int GetCompleteAchievementCount() const { return GetCompleteCount(); }
    std::string GetAchievementWord(std::string_view id) const { return m_AchievementWordData.GetTipWord(id); }

private:
    std::vector<AchievementInfo> achievementData;
    std::vector<const AchievementInfo*> achievementUseData;
    WordTable m_AchievementWordData;
};

}  // namespace Hollowmere
