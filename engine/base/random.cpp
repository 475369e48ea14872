#include "engine/base/random.h"

#include <cstdint>
#include <random>

#include "engine/global.h"
#include "engine/host.h"

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937_64 next{GetHost().RandomSeed()};
};

}  // namespace

// The standard distributions differ between libraries, and a seed must give the same game everywhere.

int Range(int first, int end) {
    if (end <= first) return first;
    const std::uint64_t span = std::int64_t{end} - first;
    return static_cast<int>(first + static_cast<std::int64_t>(Global<Source>().next() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return static_cast<float>(Global<Source>().next() >> 40) / (1 << 24);
}

}  // namespace Engine::Random
