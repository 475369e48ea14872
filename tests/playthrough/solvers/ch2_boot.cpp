/*
 * Leaves the packing to PackBoot, which gets the bot's Touch as its hand, then settles.
 */
#include "tests/game/chapters/ch2_boot_hands.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

LOCK_SOLVER(M2TetrisILock) {
    Testing::PackBoot(bot, lock, [&bot](const Testing::Target& target) { bot.Touch(target); });
    bot.Settle();
}

}  // namespace Playthrough
