#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Hollowmere {

struct ClueInfo;

/// What opens a locked answer of a negotiation: "S_<clue id>", or an attribute's letter with its least value.
class AnswerCondition {
public:
    explicit AnswerCondition(std::string_view text);

    /// Never, for a condition that cannot be read.
    bool IsMet() const;
    /// What the player is told is needed.
    std::string Question() const;

private:
    const ClueInfo* Clue() const;
    std::optional<int> AttributeValue() const;

    std::string m_Prefix, m_Number;
};

}  // namespace Hollowmere
