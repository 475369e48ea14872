// The generator room's flywheel: cogs glide along rails into the one empty stop.

#include <set>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/sliding_mechanism.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Tests the sliding board first as bare rules, by searching through its arrangements, and then as
// a lock in a scene, with taps timed against the glide. Both are built from the same hub, rim and
// key constants. In the lock, m_MyKey holds the piece on each stop, with 0 for the gap, and
// m_MoveArray holds each stop's neighbours. The tests find the gap with Empty and tap one of its
// neighbours, comparing the result with the arrangement kept at set-up.
std::vector<std::vector<int>> Wheel() {
    // The hub's list goes in first, so stop 0 is the hub and the rim stops follow from 1. Flywheel
    // writes its rails in the same order, and the two must agree.
    std::vector<std::vector<int>> neighbours{{kFlywheelHub.begin(), kFlywheelHub.end()}};
    for (const auto& rim : kFlywheelRim) neighbours.emplace_back(rim.begin(), rim.end());
    return neighbours;
}

/// How many arrangements the target can be turned into; the moves go both ways, so the same ones lead back to it.
int Reachable(const std::vector<std::vector<int>>& neighbours) {
    const SlidingNetwork target{.pieces = {kFlywheelKey.begin(), kFlywheelKey.end()}, .neighbours = neighbours};
    std::set<std::vector<int>> seen{target.pieces};
    std::vector<std::vector<int>> queue{target.pieces};
    // The queue grows while it is walked, so the loop goes by index and reads the count again each
    // time; a range-for would break when push_back moves the storage.
    for (int i = 0; i < Count(queue); ++i) {
        SlidingNetwork board = target;
        board.pieces = queue[i];
        // Every empty neighbour, not only the preferred one: a piece with one empty neighbour always has it first.
        for (const int move : board.Moves()) {
            SlidingNetwork next = board;
            next.Play(move);
            // Only an arrangement not seen before is queued, which is what brings the search to an
            // end.
            if (seen.insert(next.pieces).second) queue.push_back(next.pieces);
        }
    }
    return Count(seen);
}

TEST(FlywheelRules, EveryArrangementOfTheWheelCanBeReachedWhereAPlainRingReachesFew) {
    EXPECT_EQ(Reachable(Wheel()), 5040) << "7! arrangements of six cogs and a gap";
    std::vector<std::vector<int>> ring(kFlywheelStops);
    // Adding the count before taking one away keeps the index from going negative: of the seven
    // stops, stop 0 gets 6 and 1, and stop 6 gets 5 and 0.
    for (int stop = 0; stop < kFlywheelStops; ++stop)
        ring[stop] = {(stop + kFlywheelStops - 1) % kFlywheelStops, (stop + 1) % kFlywheelStops};
    // Round a ring the cogs cannot pass each other, so their cyclic order stays. Seven places for
    // the gap times six turns of that order make 42.
    EXPECT_EQ(Reachable(ring), 7 * 6) << "a ring only turns its cogs round";

    // A piece slides to the first empty neighbour in its list; an empty stop or a hemmed-in cog has no move.
    SlidingNetwork board{.pieces = {3, 1, 0, 2, 4, 5, 6}, .neighbours = Wheel()};
    // The gap is on stop 2. The hub and stops 1 and 3 border it and can move there; stop 5 does
    // not, and the gap itself has nothing to move, so both give -1.
    EXPECT_EQ(board.Target(1), 2);
    EXPECT_EQ(board.Target(0), 2);
    EXPECT_EQ(board.Target(2), -1);
    EXPECT_EQ(board.Target(5), -1);
    EXPECT_EQ(board.Moves(), (std::vector<int>{0, 1, 3}));
}

std::string Flywheel() {
    std::vector<std::string> rails{fmt::format("[{}]", fmt::join(kFlywheelHub, ", "))};
    for (const auto& rim : kFlywheelRim) rails.push_back(fmt::format("[{}]", fmt::join(rim, ", ")));
    // Doubled braces come out as single ones, and only the rails and the key are filled in. Stop
    // and Cog use the same grid, so each picture begins on the stop of its own number.
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C6GMechanical2Lock": {{"m_OpreationName": "C6FlywheelLock", "m_Triggers": "Stop*", "m_MoveImage": "Cog*",
            "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/a", "marks/b", "marks/c", "marks/a"],
            "m_MoveArray": [{}], "m_Key": [{}], "m_initKey": [0, 0, 0, 0, 0, 0, 0]}},
        "children": [
          {{"name": "Stop", "size": 50, "pos": [-180, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 7, "columns": 7, "step": [60, 0]}}}},
          {{"name": "Cog", "size": 40, "pos": [-180, 0], "Image": {{"touch": false}},
            "grid": {{"count": 7, "columns": 7, "step": [60, 0]}}}}]}})",
                       fmt::join(rails, ", "), fmt::join(kFlywheelKey, ", "));
}

class FlywheelLock : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(Flywheel());
        lock = game.Get<C6GMechanical2Lock>("Lock");
        // A copy, because the lock changes m_MyKey with each glide.
        start = lock->m_MyKey;
        stage->Asked();
    }

    // The default wait outlasts a glide, so one tap can follow another. Tests that need a cog
    // still in motion pass 0.1 s.
    void Tap(int stop, std::chrono::duration<float> wait = 0.35s) {
        game.Tap(fmt::format("Lock/Stop{}", stop));
        game.Wait(wait);
    }
    // Relies on the arrangement holding a 0; without one it would return the number of stops,
    // which is out of range.
    int Empty() const { return static_cast<int>(std::ranges::find(lock->m_MyKey, 0) - lock->m_MyKey.begin()); }
    /// Picture p stands on stop p and shows its cog, the empty stop none.
    void ExpectPicturesAgree() const {
        for (int stop = 0; stop < kFlywheelStops; ++stop) {
            const Image* cog = lock->m_MoveImage[stop];
            EXPECT_EQ(cog->GetNode()->AnchoredPosition(),
                      game.Find(fmt::format("Lock/Stop{}", stop))->AnchoredPosition())
                << "stop " << stop;
            // The gap has a picture as well, which keeps its place but is fully transparent.
            EXPECT_EQ(cog->Alpha(), lock->m_MyKey[stop] == 0 ? 0 : 1) << "stop " << stop;
        }
        // Sorting a copy brings equal pointers together for adjacent_find and leaves the lock's
        // own order alone.
        std::vector<const Image*> pictures(lock->m_MoveImage.begin(), lock->m_MoveImage.end());
        std::ranges::sort(pictures);
        EXPECT_EQ(std::ranges::adjacent_find(pictures), pictures.end()) << "a picture stands on two stops";
    }

    C6GMechanical2Lock* lock = nullptr;
    std::vector<int> start;
};

TEST_F(FlywheelLock, ItStartsShuffledAndEverySampledStartIsProvedByTheSearch) {
    EXPECT_NE(start, std::vector<int>(kFlywheelKey.begin(), kFlywheelKey.end()));
    // Shuffling may only reorder the pieces, so none is lost or doubled.
    EXPECT_TRUE(std::ranges::is_permutation(start, kFlywheelKey));
    ExpectPicturesAgree();
    const auto deals = lock->Deals();
    EXPECT_EQ(Count(deals), 24);
    for (const auto& [name, board] : deals) Testing::ExpectProved(board, name);
}

TEST_F(FlywheelLock, ATappedCogGlidesIntoTheGapAndTheSearchesTapsOpenItOnce) {
    // A tap on the gap counts and does nothing.
    const int gap = Empty();
    Tap(gap);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 1);
    EXPECT_EQ(lock->m_MyKey, start);

    const int mover = lock->m_MoveArray[gap].Array[0];
    Tap(mover, 0.1s);
    EXPECT_TRUE(lock->IsMoving());
    // Another neighbour of the gap is tapped 0.1 s into the glide. The further 0.3 s lets the
    // first cog arrive, and the gap must then be where that cog came from.
    Tap(lock->m_MoveArray[gap].Array[1], 0.3s);
    EXPECT_EQ(Empty(), mover) << "a tap while a cog glides is ignored";
    {
        SCOPED_TRACE("after one glide");
        ExpectPicturesAgree();
    }

    // Searched from the present board and not from start, since one cog has already moved.
    const auto taps = Rules::Search(lock->Board());
    ASSERT_TRUE(taps);
    for (const int stop : *taps) {
        EXPECT_FALSE(game.IsDone("C6FlywheelLock"));
        Tap(stop);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6FlywheelLock"));
    EXPECT_EQ(openings, 1);
    ExpectPicturesAgree();

    const int touches = lock->m_TouchNumber.m_TouchCount;
    // Called directly, past the button. Once solved, even the touch count stays, whereas before
    // that a tap on the gap was counted.
    lock->Btn_TriggerClick(lock->m_MoveArray[0].Array[0]);
    game.Wait(0.5s);
    EXPECT_TRUE(lock->Board().IsSolved());
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, touches);
}

TEST_F(FlywheelLock, AResetDuringAGlideReturnsToTheSameStartWithNoSwapAfter) {
    // The first glide is completed and the second is cut short, so the reset has both a finished
    // move and a pending one to undo.
    Tap(lock->m_MoveArray[Empty()].Array[0]);
    Tap(lock->m_MoveArray[Empty()].Array[0], 0.1s);
    ASSERT_TRUE(lock->IsMoving());
    lock->LockReset();
    EXPECT_FALSE(lock->IsMoving());
    // Waits past the moment when the glide would have ended, so that a late swap would show.
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MyKey, start) << "the start drawn at set-up, with the glide's swap dropped";
    ExpectPicturesAgree();
    Tap(lock->m_MoveArray[Empty()].Array[0]);
    EXPECT_NE(lock->m_MyKey, start) << "the cogs move again after it";
}

TEST_F(FlywheelLock, ASkipDuringAGlidePutsEveryCogOnItsTarget) {
    // The skip comes in mid-glide, so the pictures must end up matching the solved board and not
    // the interrupted move.
    Tap(lock->m_MoveArray[Empty()].Array[0], 0.1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(lock->Board().IsSolved());
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
