#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/namespace.h"

namespace Hollowmere {

/// The kinds of rule, by their codes in the table.
enum class AchievementName {
    XSZ,  ///< the negotiation's score when the case is stamped
    BTG,  ///< every skippable lock solved, none skipped
    TGG,  ///< every skippable lock skipped
    BST,  ///< negotiated without a hint
    ISC,  ///< a key was saved; with "Patient100", the chapter is complete in every respect
    CXS,  ///< a key in one chapter; with the letter 0, negotiated without a clue
    CBX,  ///< a key in one chapter; with the letter 0, negotiated without a transformation
    CDH,  ///< a number of dialogues seen; 100 or more means all
};

/// How an `XSZ` rule compares: equal, at least, below.
enum class AchievementEqual { E, D, S };

/// The condition of an achievement, written "KKK_L_value": the kind, one letter and a value.
class AchievementRule {
public:
    /// Nothing for a text that is too short or of an unknown kind, or (logged) lacks a number that its kind needs.
    static std::optional<AchievementRule> Parse(std::string_view text);
    static bool Compare(int actual, std::string_view letter, int wanted);

    /// Whether it holds in the current chapter, now that `key` was saved or reached.
    bool IsMet(std::string_view key) const;

private:
    bool IsWellFormed() const;
    int RuleChapter(int current) const;

    AchievementName m_Kind{};
    std::string m_Letter, m_Value;
    std::optional<int> m_LetterNumber, m_ValueNumber;
};

}  // namespace Hollowmere
