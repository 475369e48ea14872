#pragma once

#include <iterator>
#include <utility>

/// The game's one source of chance, seeded by the host. Main thread only.
namespace Engine::Random {

/// From `first` up to but not including `end`; `first` when that range is empty.
int Range(int first, int end);
float Range(float min, float max);
/// In [0, 1).
float Value();

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Engine::Random
