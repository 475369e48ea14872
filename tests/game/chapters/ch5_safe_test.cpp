// The music room's safe: three linked dials, and a handle whose pointer climbs as far as the dials at rest allow.

#include <map>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/safe.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch5Layouts;

// Checks the dial rules on a bare board first, then the lock itself, built from a JSON layout and
// driven by taps. The fixture opens that layout, keeps the dealt board in `start` and searches for
// the presses that bring the dials to the arrangement a test needs. The tests then use the handle
// and compare the pointer's height, the `openings` count and the calls the stage was asked for.
// Reading `stage->Asked()` also empties its list, so a check covers only what came after the
// previous read. The last fixture begins from a save in which the safe is already solved.
TEST(SafeRules, EachButtonTurnsItsDialsAndEveryPositionLeadsBackToRest) {
    SafeDials board{.dials = {0, 0, 0}, .positions = kSafePositions};
    board.Play(0);
    EXPECT_EQ(board.dials, (std::array<int, 3>{1, 0, 1}));
    board.Play(1);
    EXPECT_EQ(board.dials, (std::array<int, 3>{0, 1, 1}));
    board.Play(2);
    EXPECT_EQ(board.dials, (std::array<int, 3>{1, 2, 0}));
    // With four positions the buttons reach all 64 arrangements, so every one of them can be turned to rest.
    for (int code = 1; code < 64; ++code) {
        // The code is read as three base-four digits, lowest first: 27 gives {3, 2, 1}. Code 0 is
        // left out because it is the solved board.
        const SafeDials start{.dials = {code % 4, code / 4 % 4, code / 16}, .positions = kSafePositions};
        Testing::ExpectProved(start, fmt::format("{}", start.dials));
    }
}

// Doubled braces come out as single ones, and the bare ones take the layout's own constants, so
// the fixture follows the shipped key and heights. Each grid of three yields numbered nodes, such
// as Dial0 to Dial2, which the tests look up by path.
std::string Safe() {
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M5MRSafetyBoxLock": {{"m_OpreationName": "C5SafeLock", "m_moveTrans": "Dial*", "m_MainMoveTrans": "Mirror*",
            "m_MaxKey": {}, "m_Key": [{}], "m_TriangleImage": "Pointer", "m_TrianglePointY": [{}],
            "m_Triggers": "Press*"}},
        "children": [
          {{"name": "Dial", "size": 80, "pos": [-150, 100], "Image": {{}}, "grid": {{"count": 3, "step": [150, 0]}}}},
          {{"name": "Mirror", "size": 20, "pos": [-150, 220], "Image": {{}}, "grid": {{"count": 3, "step": [30, 0]}}}},
          {{"name": "Press", "size": 50, "pos": [-150, -50], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 3, "step": [150, 0]}}}},
          {{"name": "Pointer", "size": 20, "pos": [250, 0], "Image": {{}}}},
          {{"name": "Handle", "size": 60, "pos": [250, -150], "Image": {{}},
            "Button": {{"onClick": "Lock.OnClickButton"}}}}]}})",
                       kSafePositions, fmt::join(kSafeKey, ", "), fmt::join(kSafePointerY, ", "));
}

class SafeLock : public Testing::Chapter5Talk {
protected:
    void SetUp() override {
        Chapter5Talk::SetUp();
        OpenLock(Safe());
        lock = game.Get<M5MRSafetyBoxLock>("Lock");
        start = lock->Board();
        // Drops the calls made while opening, so that a test's first read holds only its own.
        stage->Asked();
    }

    /// Presses the buttons that turn the dials to `dials`, found by trying every way.
    void TurnTo(std::array<int, 3> dials) {
        // Both the record of arrangements already seen and the presses that lead to each. The
        // current one starts with no presses, so asking for the dials as they stand taps nothing.
        std::map<std::array<int, 3>, std::vector<int>> ways{{lock->Board().dials, {}}};
        std::vector<SafeDials> queue{lock->Board()};
        // Breadth first, so the way found is a shortest one. The queue is walked by index because
        // `push_back` may move its elements.
        for (std::size_t at = 0; at < queue.size() && !ways.contains(dials); ++at) {
            for (const int button : queue[at].Moves()) {
                SafeDials next = queue[at];
                next.Play(button);
                if (ways.contains(next.dials)) continue;
                ways[next.dials] = ways[queue[at].dials];
                ways[next.dials].push_back(button);
                queue.push_back(next);
            }
        }
        // `at` throws if the search never reached `dials`, rather than tapping nothing.
        for (const int button : ways.at(dials)) {
            game.Tap(fmt::format("Lock/Press{}", button));
            game.Wait(0.15s);
        }
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_EQ(lock->Board().dials, dials);
        stage->Asked();
    }
    float PointerY() const { return game.Find("Lock/Pointer")->AnchoredPosition().y; }
    /// Each dial of the close-up stands at its position's angle, a quarter turn each.
    void ExpectDialsAgree() const {
        // Turning is negative: position 1 may read as -90 or 270, and adding 90 gives 0 or 360,
        // both with remainder 0. `remainder` also keeps 359.99 close to zero, as -0.01.
        for (int dial = 0; dial < 3; ++dial) {
            const float angle = game.Find(fmt::format("Lock/Dial{}", dial))->Rotation();
            EXPECT_NEAR(std::remainder(angle + 90.f * lock->Board().dials[dial], 360.f), 0, 0.01f) << "dial " << dial;
        }
    }

    M5MRSafetyBoxLock* lock = nullptr;
    // A copy of the board as dealt, to compare with after a reset.
    SafeDials start;
};

TEST_F(SafeLock, TheHandleClimbsToTheFirstDialAwayFromRestAndFallsBackInItsOwnTime) {
    EXPECT_FALSE(start.IsSolved()) << "a start is never every dial at rest";
    ExpectDialsAgree();
    struct Case {
        std::array<int, 3> dials;
        float level, rise, fall;
    };
    // The first dial away from rest sets the level, 40 for each dial before it and 40 more: {0, 2,
    // 1} stops at 80 although the third dial is off too. These climbs run at 80 a second, while
    // the falls have times of their own.
    for (const Case& c :
         {Case{{2, 0, 0}, 40, 0.5f, 0.5f}, Case{{0, 2, 1}, 80, 1, 1}, Case{{0, 0, 3}, 120, 1.5f, 1.3f}}) {
        SCOPED_TRACE(fmt::format("{}", c.dials));
        TurnTo(c.dials);
        ExpectDialsAgree();
        game.Tap("Lock/Handle");
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{"touch off"});
        // The pointer's height in each frame until it is back at rest.
        float peak = 0;
        int peakFrame = 0, frame = 0;
        // The pointer is still at 0 before the first step, so frame 0 is let through. The cap of
        // 300 frames, five seconds, ends the loop if the pointer never comes down; the longest
        // case needs about 168.
        while (frame < 300 && (frame == 0 || PointerY() > 0)) {
            game.Step();
            ++frame;
            // Strictly greater, so `peakFrame` is the first frame at the top, even if the pointer
            // lingers there.
            if (PointerY() > peak) std::tie(peak, peakFrame) = std::pair(PointerY(), frame);
            if (PointerY() > 0) {
                // Not read in the frame that reaches rest, which leaves "touch on" in the list for
                // the check after the loop.
                EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "input comes back at rest";
            }
        }
        EXPECT_NEAR(peak, c.level, 0.5f);
        EXPECT_NEAR(peakFrame / 60.f, c.rise, 0.05f);
        EXPECT_NEAR(frame / 60.f, c.rise + c.fall, 0.05f);
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{"touch on"});
    }
    EXPECT_EQ(openings, 0);

    TurnTo({0, 0, 0});
    game.Tap("Lock/Handle");
    game.Wait(1.6s);
    EXPECT_EQ(PointerY(), 160) << "it stays at the top";
    EXPECT_EQ(openings, 1);
    game.Wait(1s);
    EXPECT_EQ(PointerY(), 160);
}

TEST_F(SafeLock, AResetAtRestReturnsToTheSameStartAndOneWhileThePointerClimbsIsIgnored) {
    TurnTo({1, 1, 1});
    lock->LockReset();
    game.Wait(0.2s);
    EXPECT_EQ(lock->Board(), start);
    ExpectDialsAgree();

    TurnTo({0, 0, 0});
    game.Tap("Lock/Handle");
    // Still climbing: the pointer needs longer than this to reach the top. A reset that took
    // effect here would bring back `start`, which is not solved, and the checks below would fail.
    game.Wait(0.5s);
    lock->LockReset();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(lock->Board().IsSolved()) << "the safe opened on the dials it was opened with";
    ExpectDialsAgree();
}

TEST_F(SafeLock, ASkipWhileThePointerFallsSendsItToTheTopAndGivesBackInput) {
    TurnTo({3, 0, 0});
    game.Tap("Lock/Handle");
    // With the first dial off, the pointer rises for 0.5 s and falls for 0.5 s, so at 0.7 s it is
    // on its way down.
    game.Wait(0.7s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(PointerY(), 160);
    // The list runs from the tap on the handle, since `TurnTo` emptied it. Input comes back once,
    // before the unlocking sound.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"touch off", "touch on", "sound Unlocking"}));
    for (const char* dial : {"Lock/Dial0", "Lock/Mirror0"}) EXPECT_EQ(game.Find(dial)->Rotation(), 0) << dial;
}

// Once solved, the handle does nothing: after a reload the dials were never dealt, and it read them.
TEST_F(SafeLock, TheHandleOfASolvedSafeDoesNothing) {
    TurnTo({0, 0, 0});
    game.Tap("Lock/Handle");
    // Long enough for the climb and the opening to finish, so the next call meets a safe at rest.
    game.Wait(2.5s);
    ASSERT_EQ(openings, 1);
    stage->Asked();
    lock->OnClickButton();
    game.Wait(2s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
}

// Not built on `SafeLock`, whose `SetUp` opens the safe at once: here the save has to be written
// before the layout is opened.
class SolvedSafe : public Testing::Chapter5Talk {};

TEST_F(SolvedSafe, ReloadedItShowsEveryDialAtRestAndItsHandleDoesNothing) {
    // The key must match `m_OpreationName` in `Safe()`, or the lock would open unsolved.
    game.PrepareSave("Hollowmere_Mission5", {{"C5SafeLock", "1"}});
    OpenLock(Safe());
    auto* lock = game.Get<M5MRSafetyBoxLock>("Lock");
    stage->Asked();
    lock->OnClickButton();
    game.Wait(2s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
    // After a reload the pointer stands at the bottom, not at the 160 where the opening left it.
    EXPECT_EQ(game.Find("Lock/Pointer")->AnchoredPosition().y, 0);
    EXPECT_FALSE(game.CanTap("Lock/Press0"));
    for (const char* dial : {"Lock/Dial2", "Lock/Mirror2"}) EXPECT_EQ(game.Find(dial)->Rotation(), 0) << dial;
}

}  // namespace
}  // namespace Hollowmere
