// The snowfields: the cairn's stones, dragged a top stone at a time, and the vane's rings, dragged round above the
// post.

#include <cmath>

#include "game/chapters/ch4/linked_rings.h"
#include "game/framework/locks/tower_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

LOCK_SOLVER(LockHanoiTowerBase) {
    for (const Rules::TowerBoard::Move& move : MovesFor(lock.Board())) {
        const HanoiTowerPart* top = lock.m_Parts[lock.Towers()[move.from].back()];
        bot.Drag(Target(top), Target(lock.m_Infos[move.to].m_VerticalLayout), 12);
        bot.Wait(0.2s);
    }
}

// Above the rings' centre a drag to the right turns a ring clockwise, a degree for each unit and at most ten at a
// time. A drag loses its first steps to the pointer's slop, so the rings are read again until they stand home.
LOCK_SOLVER(M4SF2CircleRotateLock) {
    constexpr int kMostPasses = 4;
    constexpr float kDegreesPerStep = 6, kInsideEdge = 14;
    for (int pass = 0; pass < kMostPasses && lock.IsPlayable() && !lock.Board().IsSolved(); ++pass) {
        const auto moves = lock.Board().Solve();
        if (!moves) throw Failure("the rings as they stand cannot be turned home");
        for (const auto& [ring, degrees] : *moves) {
            const Engine::Node* node = lock.m_moveTrans[ring];
            const Engine::Vec2 grip = node->Parent()->LocalToCanvas(node->LocalPosition() +
                                                                    Engine::Vec2{0, node->Size().x / 2 - kInsideEdge});
            const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(degrees) / kDegreesPerStep)));
            bot.DragBy(Target(grip), {-degrees, 0}, steps);
            bot.Settle();
        }
    }
    // The lock tries the rings only when a drag ends.
    if (lock.IsPlayable()) throw Failure("the rings did not open their lock");
}
