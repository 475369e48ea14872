/*
 * Draws a whole number between two bounds from the engine's random source, through a standard
 * distribution. The text form converts its bounds and leaves the check of their count to the
 * numeric form.
 */
#include "core/util/collections.h"

#include <random>
#include <vector>

#include "core/sdk/log.h"
#include "core/util/conversions.h"

namespace EngineExtensions {
namespace {

/// The game's source of chance, in the form that the standard distributions draw from.
struct SharedChance {
    using result_type = unsigned;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffff; }
    // Range leaves out its upper end, so the + 1 lets 65535 come up, as max() promises.
    result_type operator()() const { return Engine::Random::Range(0, static_cast<int>(max()) + 1); }
};

}  // namespace

std::int64_t ToRandomValue(std::span<const std::int64_t> bounds) {
    if (bounds.size() != 2) {
        Log::e("===数组长度不够或者为空");
        return 0;
    }
    // The distribution needs low <= high, so {9, 3} is put in order and draws from 3 to 9.
    const auto [low, high] = std::minmax(bounds[0], bounds[1]);
    SharedChance chance;
    return std::uniform_int_distribution<std::int64_t>(low, high)(chance);
}

std::int64_t ToRandomValue(std::span<const std::string> bounds) {
    std::vector<std::int64_t> numbers;
    // A text that is no number counts as 0, the default of ToLong.
    for (const std::string& bound : bounds) numbers.push_back(ToLong(bound));
    return ToRandomValue(numbers);
}

}  // namespace EngineExtensions
