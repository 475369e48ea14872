// The office bomb: its signs found from the counts it shows after each confirm, with a retry on the card when it goes
// off first. The cabinet's arrows are its triggers, so its walk is tapped without a solver.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch5/bomb.h"
#include "game/chapters/ch5/office.h"
#include "tests/playthrough/bot.h"
#include "tests/playthrough/solvers/ch5_office_code.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

constexpr int kRetries = 2;

/// Sets the slots to the row, a tap at a time, and confirms it. False when the bomb is no longer there to read.
bool Confirm(Bot& bot, M5OBombLock& lock, const std::vector<int>& row) {
    for (int slot = 0; slot < Count(row); ++slot) {
        while (lock.IsShown() && lock.Shown()[slot] != row[slot]) bot.Touch(lock.m_SpriteImage[slot]);
    }
    if (!lock.IsShown()) return false;
    bot.Touch("C5Bomb/Confirm");
    return lock.IsShown();
}

/// Tries rows until the bomb opens, its tries run out or its time does.
void PlayCode(Bot& bot, M5OBombLock& lock) {
    const int symbols = Count(lock.m_Sprites), slots = Count(lock.m_SpriteImage);
    std::vector<BombTry> tries;
    while (lock.IsShown() && !lock.Value()) {
        const std::vector<int> row = NextBombTry(tries, slots, symbols);
        if (row.empty()) throw Fault("no code of the bomb agrees with the counts it showed");
        if (!Confirm(bot, lock, row) || lock.Value()) return;
        tries.push_back({row, std::stoi(lock.m_NumberText[0]->GetText())});
    }
}

}  // namespace

LOCK_SOLVER(M5OBombLock) {
    for (int attempt = 0; !lock.Value(); ++attempt) {
        if (attempt > kRetries) throw Failure("the bomb went off at every try");
        if (attempt > 0) {
            bot.WaitUntil([&] { return lock.m_Panel->m_GameOver->IsActive(); }, 5s, "the card after the explosion");
            bot.Touch("C5BombOver/Retry");
            bot.WaitUntil([&] { return lock.m_Panel->IsArmed(); }, 5s, "the bomb armed again");
            bot.Touch("C5Office/BombOpener");
            bot.WaitUntil([&] { return lock.IsShown(); }, 5s, "the bomb's close-up");
        }
        PlayCode(bot, lock);
    }
}

}  // namespace Playthrough
