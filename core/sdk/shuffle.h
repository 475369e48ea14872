#pragma once

#include <ranges>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace V_SDK::Tools {

/// A new list of the same elements in a uniformly random order.
template <std::ranges::range List>
auto RandomSort(const List& array) {
    std::vector<std::ranges::range_value_t<List>> shuffled(std::begin(array), std::end(array));
    Engine::Random::Shuffle(shuffled);
    return shuffled;
}

/// The same, by inserting each element at a random place.
template <std::ranges::range List>
auto RandomSortList(const List& ListT) {
    std::vector<std::ranges::range_value_t<List>> shuffled;
    for (const auto& element : ListT) {
        shuffled.insert(shuffled.begin() + Engine::Random::Range(0, Engine::Count(shuffled) + 1), element);
    }
    return shuffled;
}

}  // namespace V_SDK::Tools
