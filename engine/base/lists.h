/*
 * Small helpers that measure and search lists with signed `int` positions, so that -1 can stand
 * for nothing found.
 */
#pragma once

#include <algorithm>
#include <iterator>

namespace Engine {

template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool InRange(const List& list, int index) {
    // The sign is tested first; in an empty list no index is in range.
    return index >= 0 && index < Count(list);
}

/// The position of the first equal element, or -1.
template <class List, class Value>
constexpr int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
constexpr bool Has(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

}  // namespace Engine
