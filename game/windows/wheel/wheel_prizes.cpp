/*
 * Maps a random roll to a wheel prize, a prize id to its gold and a prize to an angle at which the
 * wheel may stop, all from one constant table.
 */
#include "game/windows/wheel/wheel_prizes.h"

#include <algorithm>
#include <array>

#include "engine/base/random.h"

namespace Hollowmere {
namespace {

// The wheel's sixth segment, id 3, is never drawn.
constexpr std::array<WheelPrize, 5> kPrizes{{
    {.id = 1, .rollBelow = 0.1f, .firstAngle = 331, .endAngle = 391, .gold = 10},
    {.id = 2, .rollBelow = 1, .firstAngle = 90, .endAngle = 145, .gold = 5},
    {.id = 4, .rollBelow = 15, .firstAngle = 275, .endAngle = 325, .gold = 2},
    {.id = 5, .rollBelow = 25, .firstAngle = 155, .endAngle = 205, .gold = 0},
    {.id = 6, .rollBelow = 100, .firstAngle = 35, .endAngle = 85, .gold = 1},
}};

}  // namespace

const WheelPrize& WheelPrize::ForRoll(float roll) {
    // The limits are cumulative, so the rows must stay in rising order of rollBelow. A roll of 10
    // passes 0.1 and 1 and stops at 15, which is id 4.
    for (const WheelPrize& prize : kPrizes) {
        if (roll < prize.rollBelow) return prize;
    }
    // Reached by a roll of exactly 100, as the comparison is strict.
    return kPrizes.back();
}

int WheelPrize::GoldOf(int id) {
    const auto prize = std::ranges::find(kPrizes, id, &WheelPrize::id);
    return prize == kPrizes.end() ? 0 : prize->gold;
}

int WheelPrize::DrawStopAngle() const {
    // The first prize's range runs past a full turn: 385 becomes 25.
    return Engine::Random::Range(firstAngle, endAngle) % 360;
}

}  // namespace Hollowmere
