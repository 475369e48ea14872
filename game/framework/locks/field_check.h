#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/lists.h"
#include "game/data/namespace.h"

namespace Engine {
class Component;
class DataCheck;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();
}  // namespace Engine

namespace Hollowmere {

/// The tests that puzzles put to their designer data, each reported under the name that data gives the field:
/// `FieldCheck(check, *this).Length(m_Texts, Count(m_Key)).Below(m_Key, m_MaxKey)`. The owner is a component or a
/// record, and every member given must be one of its fields: any other is a programming error, and throws.
class FieldCheck {
public:
    template <class Owner>
    FieldCheck(DataCheck& check, const Owner& owner) : FieldCheck(check, TypeOf<Owner>(), RootOf(owner)) {}

    /// Whether nothing has been found wrong with the component so far.
    explicit operator bool() const;

    FieldCheck& That(bool condition, std::string_view problem);
    /// A condition of the field's own, reported under its name: `.That(m_ItemSpace, m_ItemSpace != 0, "is 0")`.
    template <class Field>
    FieldCheck& That(const Field& field, bool condition, std::string_view problem) {
        return Report(condition, NameOf(field), problem);
    }

    template <class Pointer>
    FieldCheck& Set(const Pointer& field) {
        return Report(field != nullptr, NameOf(field), "is not set");
    }
    template <class Number>
    FieldCheck& Positive(const Number& field) {
        return Positive(field, field);
    }
    /// A value worked out from the field.
    template <class Field>
    FieldCheck& Positive(const Field& field, float value) {
        return Report(value > 0, NameOf(field), "must be above 0");
    }

    // A list of nodes, components or sprites must also have no gaps.

    template <class List>
    FieldCheck& Length(const List& field, int length) {
        return Entries(NameOf(field), Count(field), Count(field) == length, "exactly", length).NoGaps(field);
    }
    template <class List>
    FieldCheck& AtLeast(const List& field, int length) {
        return Entries(NameOf(field), Count(field), Count(field) >= length, "at least", length).NoGaps(field);
    }

    /// Every value is from 0 up to but not including `end`.
    template <class Values>
    FieldCheck& Below(const Values& field, int end) {
        if constexpr (std::is_same_v<Values, int>)
            return Below(field, std::span<const int>(&field, 1), end);
        else
            return Below(field, std::span<const int>(field), end);
    }
    /// Values that are a part of the field, such as one entry, or a number in its records.
    template <class Field>
    FieldCheck& Below(const Field& field, std::span<const int> values, int end) {
        return Below(NameOf(field), values, end);
    }
    template <class Field>
    FieldCheck& Below(const Field& field, const int& value, int end) {
        return Below(field, std::span<const int>(&value, 1), end);
    }
    /// A text of one or more digits, each below `end`.
    template <class Text>
    FieldCheck& Digits(const Text& field, int end) {
        return Digits(NameOf(field), std::string_view(field), end);
    }
    /// No lock tests its start, so one that starts on its answer would have to be unsolved first.
    template <class Answer>
    FieldCheck& Unsolved(const Answer& answer, std::span<const int> start) {
        return Unsolved(NameOf(answer), answer, start);
    }
    /// Unsolved, and the same values in another order.
    template <class Answer>
    FieldCheck& Shuffled(const Answer& answer, std::span<const int> start) {
        return Shuffled(NameOf(answer), answer, start);
    }

private:
    FieldCheck(DataCheck& check, const TypeInfo& type, const void* owner);

    /// As the owner's fields find their members.
    template <class Owner>
    static const void* RootOf(const Owner& owner) {
        if constexpr (std::is_base_of_v<Component, Owner>)
            return static_cast<const Component*>(&owner);
        else
            return &owner;
    }

    template <class Member>
    std::string_view NameOf(const Member& field) const {
        return NameAt(&field, typeid(Member));
    }
    std::string_view NameAt(const void* field, const std::type_info& type) const;

    FieldCheck& Report(bool isFine, std::string_view field, std::string_view problem);
    FieldCheck& Entries(std::string_view field, int count, bool isFine, std::string_view bound, int length);
    FieldCheck& Below(std::string_view field, std::span<const int> values, int end);
    FieldCheck& Digits(std::string_view field, std::string_view text, int end);
    FieldCheck& Unsolved(std::string_view field, std::span<const int> answer, std::span<const int> start);
    FieldCheck& Shuffled(std::string_view field, std::span<const int> answer, std::span<const int> start);

    template <class List>
    FieldCheck& NoGaps(const List& field) {
        if constexpr (requires { *field[0]; }) Report(!Has(field, nullptr), NameOf(field), "has a gap");
        return *this;
    }

    DataCheck& m_Check;
    const TypeInfo& m_Type;
    const void* m_Owner;
};

}  // namespace Hollowmere
