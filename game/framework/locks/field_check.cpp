/*
 * Turns failed tests of designer data into problems on the shared DataCheck, worded with the
 * field's data name. The public templates find that name and pass plain spans and texts here; each
 * test returns the checker, so a chain goes on after a failure and can report several problems.
 */
#include "game/framework/locks/field_check.h"

#include <fmt/core.h>

#include "engine/scene/type.h"

namespace Hollowmere {

FieldCheck::FieldCheck(DataCheck& check, const TypeInfo& type, const void* owner)
    : m_Check(check), m_Type(type), m_Owner(owner) {}

std::string_view FieldCheck::NameAt(const void* field, const std::type_info& type) const {
    // A record and its first member can share an address, so the type is passed along with it.
    return m_Type.FieldName(m_Owner, field, type);
}

FieldCheck::operator bool() const {
    // Looks at the whole DataCheck, so problems reported by others count as well.
    return m_Check.Problems().empty();
}

FieldCheck& FieldCheck::That(bool condition, std::string_view problem) {
    m_Check.Require(condition, problem);
    return *this;
}

FieldCheck& FieldCheck::Report(bool isFine, std::string_view field, std::string_view problem) {
    return isFine ? *this : That(false, fmt::format("{} {}", field, problem));
}

FieldCheck& FieldCheck::Entries(std::string_view field, int count, bool isFine, std::string_view bound, int length) {
    return Report(isFine, field, fmt::format("has {} entries and needs {} {}", count, bound, length));
}

FieldCheck& FieldCheck::Below(std::string_view field, std::span<const int> values, int end) {
    // An empty list passes; its length needs a test of its own.
    const bool fits = std::ranges::all_of(values, [end](int value) { return value >= 0 && value < end; });
    return Report(fits, field, fmt::format("must stay within 0 to {}", end - 1));
}

FieldCheck& FieldCheck::Digits(std::string_view field, std::string_view text, int end) {
    // One character holds one digit, so an end of 12 still stops at 9, while an end of 6 gives 0
    // to 5.
    const int last = std::min(end, 10) - 1;
    const bool fits = std::ranges::all_of(text, [last](char digit) { return digit >= '0' && digit <= '0' + last; });
    // Emptiness is tested separately because all_of accepts an empty text.
    return Report(fits && !text.empty(), field, fmt::format("must be digits from 0 to {}", last));
}

FieldCheck& FieldCheck::Unsolved(std::string_view field, std::span<const int> answer, std::span<const int> start) {
    return Report(!std::ranges::equal(answer, start), field, "equals the start");
}

FieldCheck& FieldCheck::Shuffled(std::string_view field, std::span<const int> answer, std::span<const int> start) {
    // At most one of the two is reported, since equal lists are also permutations. For a start of
    // 1, 2, 3 the answer 3, 1, 2 passes and 1, 1, 2 does not.
    return Unsolved(field, answer, start)
        .Report(std::ranges::is_permutation(answer, start), field, "is no rearrangement of the start");
}

}  // namespace Hollowmere
