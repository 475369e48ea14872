#include "engine/base/lists.h"
#include "game/chapters/ch2/attack_pop.h"
#include "game/chapters/ch2/garden_door_lock.h"
#include "game/chapters/ch2/sundial_lock.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// A swap is two taps, one on a cell of each line; the boards then slide together.
LOCK_SOLVER(M2SPWRDoorLock) {
    for (const GemBoards::Move& move : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[GemBoards::Cells(move.side, move.line)[0]]);
        bot.Touch(lock.m_Triggers[GemBoards::Cells(move.side, move.other)[0]]);
    }
    bot.Do("tap " + lock.GetNode()->Name() + "/Slide");
}

// Each ring is dragged sideways above the middle, where it alone lies under the finger: leftwards turns it on. A short
// drag loses its first steps to the pointer's slop, so the board is read again until the rings line up.
LOCK_SOLVER(M2SPWR2CircleRotateLock) {
    constexpr float kGrip[CoupledRings::kRings] = {180, 120, 65};  ///< between each ring's edges
    constexpr int kMostPasses = 4, kShortest = 60;
    for (int pass = 0; pass < kMostPasses && lock.IsPlayable() && !lock.Board().IsLinedUp(); ++pass) {
        for (const CoupledRings::Move& move : MovesFor(lock.Board())) {
            const int degrees = ((move.degrees % 360) + 540) % 360 - 180;
            if (degrees == 0) continue;
            const Engine::Node* ring = lock.Rings()[move.ring];
            const Engine::Vec2 grip =
                ring->Parent()->LocalToCanvas(ring->LocalPosition() + Engine::Vec2{0, kGrip[move.ring]});
            // A ring turns only for moves of more than two units at a time, so a short turn is made as a long one
            // there and back.
            const int sign = degrees > 0 ? 1 : -1;
            const std::vector<int> legs = std::abs(degrees) < kShortest
                                              ? std::vector<int>{degrees + sign * kShortest, -sign * kShortest}
                                              : std::vector<int>{degrees};
            for (const int leg : legs) {
                bot.DragBy(Testing::Target(grip), {static_cast<float>(-leg), 0}, 12);
                bot.Settle();
            }
        }
    }
}

// A shot is fired while the crosshair is on the shambler, as the player sees it turn red.
SOLVER(PeaShooter) {
    const auto* pop = bot.Get<M2SPWR2AttackPop>("PeaShooterPop");
    while (!pop->Value() && pop->Hits() < M2SPWR2AttackPop::kHits) {
        bot.WaitUntil([pop] { return pop->IsWalloping(); }, 30s, "the crosshair on the shambler");
        bot.Touch("PeaShooterPop/Fire");
        bot.Wait(1.3s);
    }
    bot.Settle();
}

}  // namespace Playthrough
