// The flower bed's two rings of beds, turned to set its insects as the gardening club's plan has them.

#include <cmath>
#include <numbers>
#include <set>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch5/flower_bed.h"
#include "game/chapters/ch5/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;
namespace Layouts = Ch5Layouts;

// A board that is already solved, its values equal to its goal. The rules test plays away from it
// and borrows its rings for every arrangement it visits.
FlowerBeds Target() {
    const std::vector<int> target(Layouts::kFlowerBedTarget.begin(), Layouts::kFlowerBedTarget.end());
    FlowerBeds board{{.values = target, .goal = target}};
    for (const auto& ring : Layouts::kFlowerBedRings) board.circles.circles.emplace_back(ring.begin(), ring.end());
    return board;
}

TEST(FlowerBedRules, TheRingsShareTwoBedsAndReachEveryArrangementOfTheKinds) {
    FlowerBeds board = Target();
    board.Play(1);
    EXPECT_EQ(board.circles.values, (std::vector<int>{0, 2, 4, 3, 4, 0, 1, 1, 2, 3}))
        << "the second ring brings bed 2's kind to bed 1 and bed 1's to bed 6";
    // A ring turned six times is back, so what reaches the target is what the target reaches: all 10! / 2!^5, and
    // any deal can be turned home.
    std::set<std::vector<int>> seen{Target().circles.values};
    std::vector<std::vector<int>> queue{Target().circles.values};
    // A breadth-first search by index, since the queue grows inside the loop and an iterator would
    // not survive that. A failed insert means the arrangement is known, so each is queued once and
    // the search comes to an end.
    for (std::size_t at = 0; at < queue.size(); ++at) {
        for (int ring = 0; ring < 2; ++ring) {
            FlowerBeds next = Target();
            next.circles.values = queue[at];
            next.Play(ring);
            if (seen.insert(next.circles.values).second) queue.push_back(next.circles.values);
        }
    }
    // Ten beds hold five kinds twice each: 3628800 / 32 = 113400.
    EXPECT_EQ(seen.size(), 113400u);
}

constexpr float kRadius = 80;
// About 69.3. Circles of radius 80 whose centres lie this far either side of 0 cross at x 0, y 40
// and -40, a sixth of a turn apart on both rings, so a bed of each ring can lie on each crossing.
const float kHalfGap = kRadius * std::numbers::sqrt3_v<float> / 2;

/// Where a bed lies: ring 0 round (-kHalfGap, 0) and ring 1 round (kHalfGap, 0), each bed a sixth of a turn
/// clockwise from the one before it, so that beds 1 and 2 lie where the rings cross.
Vec2 Bed(int bed) {
    // The shared beds are found on ring 0 first and never looked up on ring 1, which would give
    // the same point.
    for (int ring = 0; ring < 2; ++ring) {
        const auto& beds = Layouts::kFlowerBedRings[ring];
        const auto at = std::ranges::find(beds, bed);
        if (at == beds.end()) continue;
        // The first bed of a ring is at the top, 90 degrees, and the next at 30. On ring 0 that
        // second place is x -69.3 + 69.3 = 0 and y 80 * 0.5 = 40, the upper crossing.
        const float degrees = 90.0f - 60.0f * static_cast<float>(at - beds.begin());
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return {(ring == 0 ? -kHalfGap : kHalfGap) + kRadius * std::cos(radians), kRadius * std::sin(radians)};
    }
    return {};
}

class FlowerBedBench : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        std::string tokens;
        for (int bed = 0; bed < 10; ++bed) {
            // The tokens are placed by the same Bed() that ExpectPicturesAgree() checks against,
            // so the two agree before any turn.
            tokens += fmt::format(R"({}{{ "name": "Token{}", "size": 30, "pos": [{}, {}], "Image": {{}} }})",
                                  bed ? ", " : "", bed, Bed(bed).x, Bed(bed).y);
        }
        std::string rings;
        for (const auto& ring : Layouts::kFlowerBedRings)
            rings += fmt::format("{}[{}]", rings.empty() ? "" : ", ", fmt::join(ring, ", "));
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C5ParterreRotateLock": {{ "m_OpreationName": "C5FlowerBedLock", "m_RotateTrans": "Ring*",
                "m_RotateArrays": [{}], "m_Gem": "Beds/Token*", "m_gemObject": "Beds", "m_Key": [{}],
                "m_Triggers": "Turn*", "m_InsectSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e"] }},
            "children": [
              {{ "name": "Ring0", "size": 10, "pos": [{}, 0] }}, {{ "name": "Ring1", "size": 10, "pos": [{}, 0] }},
              {{ "name": "Beds", "size": 10, "children": [{}] }},
              {{ "name": "Turn", "size": 40, "pos": [-200, -200], "Image": {{}}, "Button": {{}},
                 "grid": {{ "count": 2, "step": [400, 0] }} }} ] }})",
                             rings, fmt::join(Layouts::kFlowerBedTarget, ", "), -kHalfGap, kHalfGap, tokens));
        lock = game.Get<C5ParterreRotateLock>("Lock");
        // Kept from before the first turn, as the arrangement that a reset has to bring back.
        dealt = lock->Kinds();
    }
    // The default wait outlasts a turn. A test that wants to act in the middle of one passes 0.05
    // s instead.
    void Turn(int ring, Testing::Seconds settle = 0.3s) {
        game.Tap(fmt::format("Lock/Turn{}", ring));
        game.Wait(settle);
    }
    /// Every token lies on its bed among the beds, and shows the kind that the lock holds there.
    void ExpectPicturesAgree() const {
        const std::vector<int>& kinds = lock->Kinds();
        for (int bed = 0; bed < 10; ++bed) {
            const Image* token = lock->Tokens()[bed];
            // The parent matters as well as the place: a token still hanging on a ring would be
            // carried off by that ring's next turn.
            EXPECT_EQ(token->GetNode()->Parent(), game.Find("Lock/Beds")) << "bed " << bed;
            EXPECT_LT(Distance(token->GetNode()->LocalPosition(), Bed(bed)), 0.5f) << "bed " << bed;
            // Kind 0 shows marks/a and kind 4 marks/e, in the order of the lock's sprite list.
            EXPECT_EQ(token->GetSprite()->name, fmt::format("marks/{}", static_cast<char>('a' + kinds[bed])))
                << "bed " << bed;
        }
    }
    float Angle(int ring) const { return game.Find(fmt::format("Lock/Ring{}", ring))->Rotation(); }

    C5ParterreRotateLock* lock = nullptr;
    std::vector<int> dealt;
};

TEST_F(FlowerBedBench, TheDealLeavesTheFirstBedsWrongAndTurnedHomeItOpensOnce) {
    // In the target bed 0 has kind 0, bed 1 kind 1 and so on up to bed 4, so a bed holding its own
    // number would already be right.
    for (int bed = 0; bed < Layouts::kFlowerBedKinds; ++bed) EXPECT_NE(dealt[bed], bed) << "bed " << bed;
    ExpectPicturesAgree();
    // The solver gives the rings to turn in order, or nothing if it finds no way, so the result is
    // checked before it is used.
    const auto moves = Rules::Solve(lock->Board());
    ASSERT_TRUE(moves);
    for (const int ring : *moves) Turn(ring);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C5FlowerBedLock"));
    ExpectPicturesAgree();
    // Solved, a tap turns nothing.
    const float angle = Angle(0);
    lock->Btn_TriggerClick(0);
    game.Wait(0.3s);
    EXPECT_EQ(Angle(0), angle);
    EXPECT_EQ(lock->Kinds(), (std::vector<int>{Layouts::kFlowerBedTarget.begin(), Layouts::kFlowerBedTarget.end()}));
}

TEST_F(FlowerBedBench, ATapOrAResetDuringATurnIsIgnoredAndASkipEndsTheTurnFirst) {
    // A copy of the dealt board, played by the rules alone: one turn of each ring. It is what the
    // lock must show if the tap and the reset during the second turn are ignored.
    FlowerBeds turned = lock->Board();
    turned.Play(0);
    turned.Play(1);
    Turn(0);
    Turn(1, 0.05s);
    lock->Btn_TouchTriggerClick(0);
    ASSERT_TRUE(lock->IsMoving());
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.3s);
    EXPECT_EQ(lock->Kinds(), turned.circles.values) << "a turn of each ring, and nothing else";
    // One turn is a sixth of a circle clockwise, which is -60 degrees.
    EXPECT_NEAR(Angle(0), -60, 0.01f);
    EXPECT_NEAR(Angle(1), -60, 0.01f);
    ExpectPicturesAgree();
    // The same call as before, now with both rings at rest, so this time it is obeyed.
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_EQ(lock->Kinds(), dealt) << "a reset at rest shows the deal again, on the tokens where they lie";
    ExpectPicturesAgree();

    Turn(0, 0.05s);
    ASSERT_TRUE(lock->IsMoving());
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
    // The reset put back the kinds but not the angle, so ring 0 was still at -60. The skip lets
    // the turn under way finish, which adds another -60, before the target is shown.
    EXPECT_NEAR(Angle(0), -120, 0.01f);
    EXPECT_EQ(lock->Kinds(), (std::vector<int>{Layouts::kFlowerBedTarget.begin(), Layouts::kFlowerBedTarget.end()}));
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
