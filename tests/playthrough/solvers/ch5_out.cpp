// The gate and the yard: the flower bed's rings, turned one at a time as the search finds them from the dealt insects,
// and the parcel locker's code, typed from the card with the case key set for each letter as the keypad shows it.

#include <cctype>
#include <string>

#include "game/chapters/ch5/flower_bed.h"
#include "game/chapters/ch5/parcel_locker.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// A tap on a ring's hub turns it a sixth; the next tap waits for the turn to end, since one during it is ignored.
LOCK_SOLVER(C5ParterreRotateLock) {
    for (const int ring : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[ring]);
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the ring to stop");
    }
}

// Whatever a wandering hand left typed is deleted first, and the case key is pressed only where the keypad shows the
// other case from the one that the next letter needs.
SOLVER(C5LockerCode) {
    const auto& lock = *bot.Get<C5TBODeliveryLockerPassWordLock>("C5Locker");
    for (int place = 0; place < static_cast<int>(lock.Typed().size()); ++place) bot.Touch("C5Locker/Delete");
    for (const char c : std::string("Qb7Kd4")) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            bot.Touch("C5Locker/Digits/Key" + std::to_string(c - '0'));
            continue;
        }
        const bool isCapital = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (lock.IsOtherCase() != isCapital) bot.Touch("C5Locker/Case");
        bot.Touch("C5Locker/Letters/Key" + std::to_string(10 + std::tolower(static_cast<unsigned char>(c)) - 'a'));
    }
}

}  // namespace Playthrough
