/*
 * Reads an achievement's rule from its text and decides whether the current state of the game
 * meets it. Parse splits the text into a kind, a letter and a value, and lets through only rules
 * whose numbers IsMet will need. IsMet then takes the reported key and the chapter from
 * LastMission; some kinds match the key itself, while others ignore it and count clues,
 * transformations, dialogues, skips or bought tips. Those counts come from the managers at the
 * time of the call, so nothing is cached in the rule.
 */
#include "game/data/content/achievement_rule.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/data/config_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/skip_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"

namespace Hollowmere {
namespace {

// Three characters of kind, one passed over, one letter, one passed over and at least one of
// value.
constexpr std::size_t kShortestRule = 7;
constexpr int kChapterX = 10;
constexpr int kFullConsciousness = 100;
constexpr int kAllDialogues = 100;
constexpr std::string_view kWholePatient = "Patient100";

/// Not so while the dossier shows another case, in whose store everything of this chapter would count as undone.
bool IsStoreOpen(int chapter) {
    const TemplateData* store = GameDataManager::MissionData();
    return store && store->FileName() == GameDataManager::MissionFileName(chapter);
}

int CluesFound(int chapter) {
    return ClueManager::Instance().GetClueCompleteCountForMission(chapter);
}
int TransformationsCaught(int chapter) {
    return TransformationManager::Instance().GetTransformationCompleteCountForMission(chapter);
}
int DialoguesSeen(int chapter) {
    return GameDataManager::ConfigChatData().GetChatCompleteCount(chapter);
}
bool HasSeenAllDialogues(int chapter) {
    return DialoguesSeen(chapter) >= GameDataManager::ConfigChatData().GetChatCount(chapter);
}

bool IsWhollyComplete(int chapter) {
    return GameDataManager::GetConsciousness(chapter) >= kFullConsciousness &&
           TransformationsCaught(chapter) >=
               TransformationManager::Instance().GetTransformationCountForMission(chapter) &&
           CluesFound(chapter) >= ClueManager::Instance().GetClueCountForMission(chapter) &&
           HasSeenAllDialogues(chapter);
}

}  // namespace

std::optional<AchievementRule> AchievementRule::Parse(std::string_view text) {
    if (text.size() < kShortestRule) return std::nullopt;
    // XSZ_D_90 gives the kind XSZ, the letter D and the value 90. An unknown kind gives no rule
    // and, unlike a missing number, no log entry.
    const std::optional<AchievementName> kind = ParseEnum<AchievementName>(text.substr(0, 3));
    if (!kind) return std::nullopt;

    AchievementRule rule;
    rule.m_Kind = *kind;
    rule.m_Letter = text.substr(4, 1);
    rule.m_Value = text.substr(6);
    rule.m_LetterNumber = ParseInt(rule.m_Letter);
    rule.m_ValueNumber = ParseInt(rule.m_Value);
    if (rule.IsWellFormed()) return rule;
    LogError("AchievementData: the rule {} lacks a number and is passed over", text);
    return std::nullopt;
}

bool AchievementRule::IsWellFormed() const {
    using enum AchievementName;
    // For these kinds IsMet compares the letter's number with 0 or with the chapter, so a plain
    // letter will not do.
    const bool needsLetterNumber = m_Kind == CXS || m_Kind == CBX || (m_Kind == ISC && m_Value == kWholePatient);
    // IsMet dereferences the value's number for XSZ without a test, so a rule without one has to
    // be refused here.
    const bool needsValueNumber = m_Kind == XSZ || m_Kind == CDH;
    const bool isKnownLetter = m_Letter == "X" || ParseEnum<AchievementEqual>(m_Letter);
    return (m_LetterNumber || (isKnownLetter && !needsLetterNumber)) && (m_ValueNumber || !needsValueNumber);
}

bool AchievementRule::Compare(int actual, std::string_view letter, int wanted) {
    // With 90 against 90, D and E hold and S does not. A letter that cannot be read is compared as
    // E.
    switch (ParseEnum<AchievementEqual>(letter).value_or(AchievementEqual::E)) {
        case AchievementEqual::D: return actual >= wanted;
        case AchievementEqual::S: return actual < wanted;
        default: return actual == wanted;
    }
}

int AchievementRule::RuleChapter(int current) const {
    // The letter is a single character, so chapter 10 is written X. 0, or a letter with no number,
    // means the current chapter: an empty optional is never greater than 0.
    if (m_Letter == "X") return kChapterX;
    return m_LetterNumber > 0 ? *m_LetterNumber : current;
}

bool AchievementRule::IsMet(std::string_view key) const {
    const int chapter = GameDataManager::LastMission();
    const bool isCase = chapter >= 1;  // the tutorial earns nothing for what was left undone
    const bool isNegotiated = DataMgr::IsNegotiate(chapter);
    // Rules about finding nothing wait for this; otherwise a chapter just begun, with no clue
    // found yet, would meet them at once.
    const bool isCountable = isNegotiated && IsStoreOpen(chapter);
    const bool isKeyInChapter = key == m_Value && chapter == RuleChapter(chapter);
    const SkipManager& skips = SkipManager::Instance();

    switch (m_Kind) {
        case AchievementName::XSZ:
            return key == "XSZ" && Compare(GameDataManager::GetNegotiateScore(chapter), m_Letter, *m_ValueNumber);
        case AchievementName::BTG:
            return isCase && skips.GetUseSkipCount(chapter) == 0 &&
                   skips.GetCompleteGameCount(chapter) == skips.GetSkipCount(chapter);
        case AchievementName::TGG: return isCase && skips.GetUseSkipCount(chapter) == skips.GetSkipCount(chapter);
        case AchievementName::BST:
            return isNegotiated && isCase && TipManager::Instance().GetBuyTipsCount(chapter) == 0;
        case AchievementName::ISC:
            // ISC_3_Patient100 asks for everything in chapter 3 to be complete, whatever the key.
            // In another chapter, or with another value, the key alone decides.
            return m_Value == kWholePatient && m_LetterNumber == chapter ? IsWhollyComplete(chapter) : key == m_Value;
        case AchievementName::CXS:
            // Letter 0 rewards a chapter ended without a single clue; any other number asks for
            // the clue named by the value, reported in that chapter. CBX does the same for
            // transformations.
            return m_LetterNumber == 0 ? isCountable && isCase && CluesFound(chapter) == 0 : isKeyInChapter;
        case AchievementName::CBX:
            return m_LetterNumber == 0 ? isCountable && isCase && TransformationsCaught(chapter) == 0 : isKeyInChapter;
        case AchievementName::CDH:
            if (!isCountable) return false;
            // From 100 up the value means all dialogues, however many there are. Below that the
            // count must match exactly: 5 is met at five seen, but not at six.
            return m_ValueNumber >= kAllDialogues ? HasSeenAllDialogues(chapter)
                                                  : DialoguesSeen(RuleChapter(chapter)) == m_ValueNumber;
    }
    return false;
}

}  // namespace Hollowmere
