#include <cmath>

#include "game/chapters/ch3/linked_sliders.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// Each drawer is dragged by its share of the way to level, held in the middle of its window, where some of its front
// always shows. A drag shorter than the pointer's slop is a tap, so a short one goes long and back. A drawer that comes
// round at an end loses the rest of that frame's move, so the board is read again until the drawers lie level.
LOCK_SOLVER(M3PharmacyPosLock) {
    constexpr int kMostPasses = 6;
    constexpr float kShortest = 24;
    for (int pass = 0; pass < kMostPasses && lock.IsPlayable() && !lock.Board().IsSolved(); ++pass) {
        const auto moves = lock.Board().Solve();
        if (!moves) return;
        std::vector<float> share(lock.Items().size());
        for (const LinkedSliders::Move& move : *moves) share[move.slider] += move.by;
        for (std::size_t drawer = 0; drawer < share.size(); ++drawer) {
            const float by = share[drawer];
            if (std::abs(by) < 0.5f) continue;
            const float sign = by > 0 ? 1 : -1;
            const std::vector<float> legs = std::abs(by) < kShortest
                                                ? std::vector<float>{by + sign * kShortest, -sign * kShortest}
                                                : std::vector<float>{by};
            const Engine::Vec2 grip = lock.Items()[drawer]->m_trans->Parent()->CanvasPosition();
            for (const float leg : legs) {
                bot.DragBy(Testing::Target(grip), {0, leg}, 12);
                bot.Settle();
            }
        }
    }
}

}  // namespace Playthrough
