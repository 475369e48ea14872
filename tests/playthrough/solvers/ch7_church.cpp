// The church: the chancel's stones tapped in the order that the tiles before them show, each tile read by its carving;
// and the west door's dials each turned as far as the head over it is turned. The rose window is played by the search
// over its rings, which the cloth shows the way home.

#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/math.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/door_dials.h"
#include "game/chapters/ch7/stone_steps.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// A stone lights over a second and stays lit, so stones lit by an earlier visit are put out first by the reset.
LOCK_SOLVER(C7CStonTerracesLock) {
    bot.Wait(1.2s);
    if (!lock.m_MyKey.empty()) {
        bot.Do("reset");
        bot.Wait(1.2s);
    }
    for (const Image* tile : lock.m_TipsImage) {
        const auto carving = std::ranges::find(lock.m_TipsSprite, tile->GetSprite());
        if (carving == lock.m_TipsSprite.end()) return;
        bot.Touch(lock.m_Triggers[carving - lock.m_TipsSprite.begin()]);
        bot.Wait(0.2s);
    }
    bot.Wait(2.5s);
    bot.Settle();
}

// A head turned on n of the dial's steps wants its dial n taps from where it stands.
LOCK_SOLVER(C7CDoorRotateLock) {
    if (lock.m_Power == 0 || lock.m_MaxKey <= 0) return;
    for (int dial = 0; dial < Count(lock.m_ShowTipTans); ++dial) {
        const int wanted =
            static_cast<int>(std::lround(lock.m_ShowTipTans[dial]->Rotation() / static_cast<float>(lock.m_Power)));
        const int taps = Wrap(wanted - lock.m_MyKey[dial], lock.m_MaxKey);
        for (int tap = 0; tap < taps && lock.IsPlayable(); ++tap) {
            bot.Touch(lock.m_Triggers[dial]);
            bot.Wait(0.2s);
        }
    }
    bot.Wait(2s);
    bot.Settle();
}

}  // namespace Playthrough
