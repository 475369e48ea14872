// The tower: the door's strips set to the sum of the two painted numbers, each read turned over as the ringers read
// them; the belfry's walk over every board, found from where the lantern stands; the bell lamp's mirrors turned by the
// search along the beam; and the peg box's sliders set as the ringers' card is drawn.

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/belfry.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/mirror_beam.h"
#include "game/chapters/ch7/peg_box.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Taps each strip or slider on until it shows its figure.
void SetWheels(Bot& bot, const WheelLock& lock, const std::vector<int>& figures, int positions) {
    for (int wheel = 0; wheel < Count(figures); ++wheel) {
        for (int tap = 0; tap < 2 * positions && lock.m_MyKey[wheel] != figures[wheel] && lock.IsPlayable(); ++tap) {
            bot.Touch(lock.m_Triggers[wheel]);
            bot.Wait(0.25s);
        }
    }
    bot.Wait(1.5s);
    bot.Settle();
}

}  // namespace

// Each number read as a ringer hanging from the rope sees it: from its last figure, with 6 and 9 changed.
LOCK_SOLVER(C7TDoorPasswordLock) {
    int sum = 0;
    for (const auto* number : {&lock.m_NumberImage1, &lock.m_NumberImage2}) {
        std::vector<int> painted;
        for (const Image* figure : *number) {
            const auto found = std::ranges::find(lock.m_NumberSprite, figure->GetSprite());
            if (found == lock.m_NumberSprite.end()) throw Failure("a painted figure over the tower door shows nothing");
            painted.push_back(static_cast<int>(found - lock.m_NumberSprite.begin()));
        }
        sum += C7TDoorPasswordLock::GetNumber(painted);
    }
    std::vector<int> code(C7TDoorPasswordLock::kDigits);
    for (int strip = C7TDoorPasswordLock::kDigits - 1; strip >= 0; --strip, sum /= 10) code[strip] = sum % 10;
    SetWheels(bot, lock, code, lock.m_MaxKey);
}

// A walk over every board from where the lantern stands; from a dead end, back to the start first.
LOCK_SOLVER(M7MoveLock) {
    bot.Wait(1s);
    auto walks = lock.Board().Walks();
    if (walks.empty()) {
        bot.Do("reset");
        bot.Wait(1s);
        walks = lock.Board().Walks();
    }
    if (walks.empty()) throw Failure("no walk crosses every board of the belfry");
    for (auto board = walks.front().begin() + 1; board != walks.front().end() && lock.IsPlayable(); ++board) {
        bot.Touch(lock.m_Triggers[*board]);
        bot.Wait(0.5s);
    }
    bot.Wait(2s);
    bot.Settle();
}

// The search along the beam, from the mirrors as they stand.
LOCK_SOLVER(M7LightReflectLock) {
    bot.Wait(0.5s);
    TapTriggers(bot, lock, MovesFor(lock.Board()));
    bot.Wait(2s);
    bot.Settle();
}

// The ringers' card, as it is drawn: a peg in one hole of each column.
LOCK_SOLVER(M7SmallBoxLock) {
    const std::vector<int> card(Ch7Layouts::kPegBoxKey.begin(), Ch7Layouts::kPegBoxKey.end());
    SetWheels(bot, lock, card, lock.m_MaxKey);
}

}  // namespace Playthrough
