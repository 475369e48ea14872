#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "engine/base/lists.h"
#include "game/data/namespace.h"

namespace Engine {
class DataCheck;
}

namespace Hollowmere {

/// The tests that puzzles put to their designer data, each reported under the field's name:
/// `FieldCheck(check).Length("m_Texts", m_Texts, Count(m_Key)).Below("m_Key", m_Key, m_MaxKey)`.
class FieldCheck {
public:
    explicit FieldCheck(DataCheck& check) : m_Check(check) {}

    /// Whether nothing has been found wrong with the component so far.
    explicit operator bool() const;

    FieldCheck& That(bool condition, std::string_view problem);
    FieldCheck& Set(std::string_view field, const void* value);
    FieldCheck& Positive(std::string_view field, float value);

    // A list of nodes, components or sprites must also have no gaps.

    template <class List>
    FieldCheck& Length(std::string_view field, const List& list, int length) {
        return Entries(field, Count(list), Count(list) == length, "exactly", length).NoGaps(field, list);
    }
    template <class List>
    FieldCheck& AtLeast(std::string_view field, const List& list, int length) {
        return Entries(field, Count(list), Count(list) >= length, "at least", length).NoGaps(field, list);
    }

    /// Every value is from 0 up to but not including `end`.
    FieldCheck& Below(std::string_view field, std::span<const int> values, int end);
    FieldCheck& Below(std::string_view field, int value, int end) { return Below(field, {&value, 1}, end); }
    /// A text of one or more digits, each below `end`.
    FieldCheck& Digits(std::string_view field, std::string_view text, int end);
    /// No lock tests its start, so one that starts on its answer would have to be unsolved first.
    FieldCheck& Unsolved(std::string_view answerField, std::span<const int> answer, std::span<const int> start);
    /// Unsolved, and the same values in another order.
    FieldCheck& Shuffled(std::string_view answerField, std::span<const int> answer, std::span<const int> start);

private:
    FieldCheck& Report(bool isFine, std::string_view field, std::string_view problem);
    FieldCheck& Entries(std::string_view field, int count, bool isFine, std::string_view bound, int length);

    template <class List>
    FieldCheck& NoGaps(std::string_view field, const List& list) {
        if constexpr (requires { *list[0]; }) Report(!Has(list, nullptr), field, "has a gap");
        return *this;
    }

    DataCheck& m_Check;
};

}  // namespace Hollowmere
