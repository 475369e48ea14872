// The fair's sweethearts: hearts swiped together across a honeycomb onto its marked cells, three stages in a row.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/sweethearts.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;
using Lock = M7HexagonLock;

// Checks the nine planned honeycomb layouts by search, then plays a lock built from the same
// tables. Planned turns a layout into a bare HeartBoard, while SweetheartsScene writes all layouts
// into the lock's scene. The lock tests take their swipes from a search of the lock's current
// board, so they work whichever layout was drawn, and then compare m_MyKey, the cell of each
// heart, with where the heart pictures stand. Moves and doors take time, so each step is followed
// by a wait.
HeartBoard Planned(int layout) {
    HeartBoard board;
    for (const auto& sides : kHoneyNext) board.next.emplace_back(sides.begin(), sides.end());
    board.exists.assign(kHoneyCells, true);
    for (const int cell : kHoneyLayouts[layout].missing) board.exists[cell] = false;
    board.hearts = kHoneyLayouts[layout].hearts;
    board.targets = kHoneyLayouts[layout].targets;
    return board;
}

TEST(SweetheartsRule, EveryLayoutIsSolvedByTheSearchInThePlannedFewestSwipes) {
    const int shortest[] = {4, 5, 6, 6, 9, 7, 8, 8, 11};
    for (int layout = 0; layout < 9; ++layout) {
        const HeartBoard board = Planned(layout);
        // A layout that began solved would leave its stage with nothing to swipe.
        EXPECT_FALSE(board.IsSolved()) << layout;
        const auto swipes = Rules::Search(board);
        ASSERT_TRUE(swipes) << layout;
        EXPECT_EQ(Count(*swipes), shortest[layout]) << layout;
        // Compares each layout with the one in the same place a stage earlier, 7 with 4 for
        // instance: the number of hearts may not fall.
        if (layout >= 3) {
            EXPECT_GE(board.hearts.size(), kHoneyLayouts[layout - 3].hearts.size()) << layout;
        }
    }
    // A row of hearts moves as one where a free cell lies ahead, and not at all where a missing cell does.
    HeartBoard row = Planned(0);
    // Cell 4 is taken when the heart on 5 wants to enter it, but its own heart moves up to 3 in
    // the same swipe, so both go.
    row.hearts = {4, 5};
    row.Play(Lock::HexagonDirectionUp);
    EXPECT_EQ(row.hearts, (std::vector<int>{3, 4}));
    // Each heart is judged by itself: the one on 5 is blocked by the gap at 6, while the one on 7
    // still goes down to 8.
    row.hearts = {5, 7};
    row.Play(Lock::HexagonDirectionDown);
    EXPECT_EQ(row.hearts, (std::vector<int>{5, 8})) << "cell 6 is missing";

    struct Case {
        Vec2 moved;
        int direction;
    };
    // Directions run clockwise from 0, straight up. These cases pin the edges: 60 across needs
    // more than 50 up or down, so {60, 50} is no swipe and {60, 51} is direction 1, while at 40
    // across 50 up is enough for direction 0.
    for (const auto [moved, direction] :
         {Case{{60, 50}, -1}, Case{{60, 51}, 1}, Case{{40, 50}, 0}, Case{{0, -50}, 3}, Case{{-50, -51}, 4},
          Case{{-50, 51}, 5}, Case{{60, -51}, 2}, Case{{80, 0}, -1}}) {
        EXPECT_EQ(Lock::SwipeOf(moved), direction) << moved.x << ", " << moved.y;
    }
}

std::string SweetheartsScene() {
    // Writes one bracketed row for each layout, with member choosing which of its lists to print,
    // so targets and hearts come out in the same layout order.
    auto lists = [](auto member) {
        std::vector<std::string> rows;
        for (const HoneyLayout& layout : kHoneyLayouts)
            rows.push_back(fmt::format("[{}]", fmt::join(member(layout), ", ")));
        return fmt::format("{}", fmt::join(rows, ", "));
    };
    std::vector<std::string> next, shown;
    for (const auto& sides : kHoneyNext) next.push_back(fmt::format("[{}]", fmt::join(sides, ", ")));
    for (const HoneyLayout& layout : kHoneyLayouts) {
        std::vector<int> cells;
        for (int cell = 0; cell < kHoneyCells; ++cell) {
            // The lock wants the cells to show, the tables hold those missing, so the list is
            // turned round here.
            if (!Has(layout.missing, cell)) cells.push_back(cell);
        }
        shown.push_back(fmt::format("[{}]", fmt::join(cells, ", ")));
    }
    // The cells stand in plain rows of five, not in a honeycomb: which cell borders which comes
    // from m_HexagonMoveArrays alone, and the tests need only that every cell has a place of its
    // own.
    return fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7HexagonLock": {{"m_OpreationName": "C7SweetheartsLock", "m_HexagonMoveArrays": [{}],
            "m_HexagonmKey": [{}], "m_HexagonHeartIndex": [{}], "m_HexagonmShowIndex": [{}],
            "m_HexagonImage": "Cell*", "m_MainHexagonImage": "Main/Cell*", "m_HexagonHeartImage": "Heart*",
            "m_MainHexagonHeartImage": "Main/Heart*", "m_HexagonSprite": ["marks/a", "marks/b"],
            "m_CloseDoorImage": "Door*"}},
        "children": [
          {{"name": "Cell", "size": 30, "pos": [-300, 200], "Image": {{"touch": false}},
            "grid": {{"count": 19, "columns": 5, "step": [40, -40]}}}},
          {{"name": "Heart", "size": 20, "Image": {{"touch": false}}, "grid": {{"count": 4, "columns": 4, "step": [1, 0]}}}},
          {{"name": "Door", "size": 20, "Image": {{"touch": false}}, "grid": {{"count": 2, "columns": 2, "step": [1, 0]}}}},
          {{"name": "Main", "pos": [200, 0], "children": [
            {{"name": "Cell", "size": 10, "Image": {{"touch": false}}, "grid": {{"count": 19, "columns": 19, "step": [10, 0]}}}},
            {{"name": "Heart", "size": 10, "Image": {{"touch": false}}, "grid": {{"count": 4, "columns": 4, "step": [1, 0]}}}}]}}]}})",
                       fmt::join(next, ", "), lists([](const HoneyLayout& l) { return l.targets; }),
                       lists([](const HoneyLayout& l) { return l.hearts; }), fmt::join(shown, ", "));
}

class Sweethearts : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(SweetheartsScene());
        lock = game.Get<Lock>("Lock");
    }
    void ExpectHeartsOnTheirCells() const {
        for (int heart = 0; heart < Count(lock->m_MyKey); ++heart) {
            // Both copies of a heart are held to the panel's cell. The cells under Main stand
            // elsewhere in this scene and are not consulted.
            const Vec2 cell =
                game.Get<Image>(fmt::format("Lock/Cell{}", lock->m_MyKey[heart]))->GetNode()->AnchoredPosition();
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Heart{}", heart))->GetNode()->AnchoredPosition(), cell)
                << heart;
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Main/Heart{}", heart))->GetNode()->AnchoredPosition(), cell)
                << heart;
        }
    }

    /// The last that the lock asked of touch since the last call.
    std::string LastTouch() {
        // Stays empty if touch was not asked for. Reading empties the stage's list, so sounds
        // asked for meanwhile are dropped too.
        std::string last;
        for (const std::string& asked : stage->Asked()) {
            if (asked.starts_with("touch")) last = asked;
        }
        return last;
    }

    Lock* lock = nullptr;
};

TEST_F(Sweethearts, ThreeStagesSwipedTheSearchedWayOpenItOnceAndGiveTouchBack) {
    // Swipes collect across drags: two of 30 up make one move up.
    const std::vector<int> start = lock->m_MyKey;
    lock->AddSwipe({0, 30});
    EXPECT_FALSE(lock->IsAction());
    EXPECT_EQ(lock->m_MyKey, start);
    // 30 alone falls short of a swipe, but 60 in all passes the 50 needed. The sum must then be
    // back at zero, or what is left would count towards the next swipe.
    lock->AddSwipe({0, 30});
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MoveValue, Vec2(0, 0));
    lock->LockReset();

    for (int stage = 0; stage < Lock::kStages; ++stage) {
        ASSERT_EQ(lock->Stage(), stage);
        // Three layouts belong to each stage: 0 to 2, 3 to 5 and 6 to 8.
        EXPECT_EQ(lock->Layout() / 3, stage);
        const auto swipes = Rules::Search(lock->Board());
        ASSERT_TRUE(swipes);
        for (const int direction : *swipes) {
            // Goes straight to the move, without the collecting of drags tested above; 0.35 s lets
            // the hearts arrive before they are compared.
            lock->MoveHexagon(direction);
            game.Wait(0.35s);
            ExpectHeartsOnTheirCells();
        }
        // The last swipe has put the doors in motion: a swipe held meanwhile changes nothing and skips no stage.
        lock->AddSwipe({0, 200});
        // Tries the direct way in as well as the swipe, as either could disturb the change of
        // stage.
        lock->MoveHexagon(0);
        game.Wait(0.6s);
        EXPECT_EQ(lock->Stage(), stage + 1);
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7SweetheartsLock"));
    EXPECT_EQ(LastTouch(), "touch on") << "touch comes back once the last stage is done";
    const std::vector<int> solved = lock->m_MyKey;
    lock->AddSwipe({0, -200});
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MyKey, solved);
    EXPECT_EQ(game.Get<Image>("Lock/Door0")->GetNode()->LocalPosition().y, 98) << "the doors stay shut";
}

TEST_F(Sweethearts, AResetOrASkipDuringAMoveLeavesHeartsAndCellsInAgreement) {
    const std::vector<int> start = lock->m_MyKey;
    const auto swipes = Rules::Search(lock->Board());
    ASSERT_TRUE(swipes);
    lock->MoveHexagon(swipes->front());
    game.Wait(0.1s);
    lock->LockReset();
    game.Wait(0.5s);
    // The move was cut off after 0.1 s, and the longer wait since would have let it finish if it
    // were still running.
    EXPECT_EQ(lock->m_MyKey, start);
    EXPECT_FALSE(lock->IsAction());
    EXPECT_EQ(LastTouch(), "touch on");
    ExpectHeartsOnTheirCells();

    // The first swipe found earlier still fits, because the reset has put the hearts back at the
    // start.
    lock->MoveHexagon(swipes->front());
    game.Wait(0.1s);
    lock->SetIsSkip(true);
    // Skipping in mid-move must still end with the hearts on their targets, in the key and on
    // screen alike, and with a single opening.
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(lock->Board().IsSolved());
    ExpectHeartsOnTheirCells();
    EXPECT_EQ(LastTouch(), "touch on");
}

}  // namespace
}  // namespace Hollowmere
