/*
 * Deals, turns and tests three linked angles, and finds a solution by arithmetic instead of a
 * search. `Turn` brings each angle it changes back into 0 to 359, so `IsLinedUp` can compare them
 * as plain numbers.
 */
#include "game/chapters/ch2/coupled_rings.h"

#include <cstdlib>

#include "engine/base/log.h"

namespace Hollowmere {
namespace {

constexpr int kTurn = 360, kSpan = 120, kAim = 180;

int Normal(int degrees) {
    // In C++ the remainder of a negative number is not positive, so a full turn is added and the
    // remainder taken again: -30 becomes 330.
    return ((degrees % kTurn) + kTurn) % kTurn;
}

}  // namespace

std::array<int, CoupledRings::kRings> CoupledRings::Deal(int excursion, const Draw& draw) {
    for (;;) {
        std::array<int, kRings> angles{};
        for (int i = 0; i < kRings; ++i) angles[i] = draw(kSpan * i, kSpan * i + kSpan);
        bool isApart = true;
        for (int i = 1; i < kRings; ++i) {
            // One close pair throws away the whole deal: at an excursion of 10, 115 and 121 are
            // only 6 apart, so all three are drawn again.
            if (angles[i - 1] != 0 && std::abs(angles[i] - angles[i - 1]) <= excursion) isApart = false;
        }
        if (isApart) return angles;
        Engine::LogInfo("重复excursion RandomKey =========");
    }
}

void CoupledRings::Turn(int ring, int degrees) {
    const auto turn = [&](int which, int by) { angles[which] = Normal(angles[which] + by); };
    turn(ring, degrees);
    if (ring == 0 || ring == 2) turn(1, -degrees);
    if (ring == 1) {
        turn(0, -degrees);
        turn(2, -degrees);
    }
}

bool CoupledRings::IsLinedUp() const {
    std::optional<int> reference;
    for (const int angle : angles) {
        if (!reference) {
            if (angle != 0) reference = angle;
        } else if (std::abs(angle - *reference) > excursion) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<CoupledRings::Move>> CoupledRings::Solve() const {
    // Outer by a, middle by b, inner by c moves the angles by (a - b, b - a - c, c - b).
    const int dx = kAim - angles[0], dy = kAim - angles[1], dz = kAim - angles[2];
    // The three changes add up to -b, which gives the middle turn, and the other two follow from
    // it. From 30, 150 and 300 the differences are 150, 30 and -120, so b is -60 and the turns are
    // 90, -60 and -180.
    const int b = -dx - dy - dz;
    return std::vector<Move>{{0, dx + b}, {1, b}, {2, dz + b}};
}

}  // namespace Hollowmere
