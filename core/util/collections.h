#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace EngineExtensions {

template <class List>
bool IsNullOrEmpty(const List& list) {
    return std::empty(list);
}

/// All of the first map, and those entries of the second whose keys are new.
template <class Map>
Map Merge(Map first, const Map& second) {
    first.insert(second.begin(), second.end());
    return first;
}

/// Shuffles in place. Each position swaps with any other, which favours some orders slightly.
template <class List>
void RandomSortList(List& list) {
    const int count = Engine::Count(list);
    for (int i = 0; i < count; ++i)
        std::iter_swap(std::begin(list) + i, std::begin(list) + Engine::Random::Range(0, count));
}

/// A whole number between two bounds, both included. Any other count of bounds gives 0 and an error line.
std::int64_t ToRandomValue(std::span<const std::int64_t> bounds);
std::int64_t ToRandomValue(std::span<const std::string> bounds);

}  // namespace EngineExtensions
