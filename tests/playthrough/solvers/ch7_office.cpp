// The office's prints: each set of differences ringed where the prints show them, on whichever print has the thing,
// read from the prints as they are laid. The deed box's wheels and the seal's rings are played by their boards.

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "game/chapters/ch7/prints.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

// Rings left by stray taps are cleared by the reset first; then each spot of the set not yet ringed is ringed where
// it shows. Between sets the shutters close and open.
LOCK_SOLVER(M7DifferencesLock) {
    const auto ringed = [&lock](int spot) {
        const Engine::Vec2 place = lock.m_LeftDImage[spot]->GetNode()->AnchoredPosition();
        return std::ranges::any_of(lock.LeftList(), [&](const M7DifferencesInfo* circle) {
            const Engine::Vec2 at = circle->GetNode()->AnchoredPosition();
            return std::abs(at.x - place.x) < lock.m_Interval && std::abs(at.y - place.y) < lock.m_Interval;
        });
    };
    for (int round = 0; round < 12 && !lock.m_LockOpend; ++round) {
        while (lock.IsChanging()) bot.Wait(0.25s);
        if (lock.m_LockOpend) break;
        const std::vector<int>& spots = lock.StageSpots(lock.Stage());
        const int onSpots = static_cast<int>(std::ranges::count_if(spots, ringed));
        if (Engine::Count(lock.LeftList()) > onSpots) {
            bot.Do("reset");
            continue;
        }
        for (const int spot : spots) {
            if (ringed(spot)) continue;
            const Image* left = lock.m_LeftDImage[spot];
            const Image* shown = left->GetNode()->IsActive() ? left : lock.m_RightDImage[spot];
            bot.Touch(Testing::Target(shown->GetNode()->CanvasPosition()));
            bot.Wait(0.7s);
        }
        bot.Wait(2.5s);
    }
}
