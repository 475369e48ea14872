// Night lights of which each switches its neighbours too, played as a player plays them: which lights are lit is
// read off their pictures, and the lights to leave lit are those that the close-up's own drawing asks for (on the
// landing, the shapes filled in yellow on the door plate, which is the answer as the lock holds it). The presses
// are then worked out by the lights' own rule, each light and its neighbours flipping together.

#include "engine/base/lists.h"
#include "game/framework/locks/lights_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// A light counts as lit while its glow is more than half up; the fades of the last presses are let finish first.
std::vector<int> SeenLights(Bot& bot, const ToggleLightLockBase& lock) {
    bot.Wait(1.2s);
    std::vector<int> lit;
    for (const Image* glow : lock.m_LightImage) {
        lit.push_back(glow && glow->GetNode()->IsActiveInTree() && glow->Alpha() > 0.5f ? 1 : 0);
    }
    return lit;
}

}  // namespace

LOCK_SOLVER(ToggleLightLockBase) {
    if (!lock.IsPlayable()) return;
    const Rules::Lights board = LightsBoard(SeenLights(bot, lock), lock.m_Key, lock.m_meterBoxInfo);
    TapTriggers(bot, lock, MovesFor(board));
}
