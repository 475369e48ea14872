// Linnie's tablet as a player works it: the password copied from the clock in the lock screen's corner and typed on
// the keypad, then in each round the girl followed with the eye, from the card that grew face up to wherever the
// shuffle took it. A round whose showing was missed is guessed, and the miss deals it again.

#include <string>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch8/tablet.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

constexpr float kShownScale = 1.2f;

/// The card that stands out grown, or -1.
int GrownCard(const C8PadLock& lock) {
    for (int card = 0; card < Count(lock.m_Cads); ++card) {
        if (lock.m_Cads[card]->GetNode()->Scale().x > kShownScale) return card;
    }
    return -1;
}

/// Taps without settling afterwards: the deal that a tap starts is watched as it plays, which settling would wait out.
void TapAndWatch(Bot& bot, const Target& target) {
    bot.Approach(target);
    bot.Tap(target);
}

/// Every card in play lies face down and the tablet takes a tap.
bool IsWaitingForATap(const Bot& bot, const C8PadLock& lock) {
    if (bot.IsInputBlocked() || GrownCard(lock) >= 0) return false;
    bool any = false;
    for (const Image* card : lock.m_Cads) {
        if (!card->TakesTouches()) continue;
        if (card->GetSprite() != lock.m_CadSprite.back()) return false;
        any = true;
    }
    return any;
}

}  // namespace
}  // namespace Playthrough

LOCK_SOLVER(C8PadLock) {
    const Node* tablet = lock.GetNode();
    const auto part = [tablet](const std::string& path) { return tablet->Find(path); };
    const std::string panel = "Screen/App/Password";
    if (lock.m_LockOpend) return;

    // The password panel stands over the app until the password has been taken.
    if (part(panel)->IsActive()) {
        // The clock is read on the lock screen, before the app covers it.
        if (lock.State() == C8PadLock::PadStateApp) bot.Touch(part("Home"));
        bot.WaitUntil([&lock] { return lock.State() == C8PadLock::PadStateHome; }, 5s, "the lock screen");
        std::string digits;
        for (const char c : lock.m_TimesText->GetText()) {
            if (c >= '0' && c <= '9') digits += c;
        }
        bot.Touch(part("Screen/Icon"));
        for (int typed = 0; typed < C8PadLock::kPasswordLength; ++typed) bot.Touch(part(panel + "/Delete"));
        for (const char digit : digits) bot.Touch(part(fmt::format("{}/Key{}", panel, digit)));
        TapAndWatch(bot, part(panel + "/Enter"));
    } else if (lock.State() == C8PadLock::PadStateHome) {
        TapAndWatch(bot, part("Screen/Icon"));
    }

    for (int guess = 0; guess < 12 && !lock.m_LockOpend; ++guess) {
        int followed = -1;
        bot.WaitUntil(
            [&] {
                if (const int grown = GrownCard(lock); grown >= 0) followed = grown;
                return followed >= 0 || lock.m_LockOpend || IsWaitingForATap(bot, lock);
            },
            40s, "the girl to be shown");
        if (lock.m_LockOpend) break;
        bot.WaitUntil([&] { return lock.m_LockOpend || IsWaitingForATap(bot, lock); }, 40s, "the shuffle to end");
        if (lock.m_LockOpend) break;
        TapAndWatch(bot, lock.m_Cads[followed >= 0 ? followed : 0]);
    }
    if (!lock.m_LockOpend) throw Failure("the girl was not found in twelve guesses");
}
