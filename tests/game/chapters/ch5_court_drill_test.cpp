// The court drill in the yard: a chain numbered from 1 to 21 through neighbouring cones.

#include <functional>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch5/court_drill.h"
#include "game/chapters/ch5/layouts.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;
namespace Layouts = Ch5Layouts;

// The grid has five rows of five, holes included, so cells run from 0 to 24. The same 25 is
// written as the cone count in Drill(), where cone i stands for cell i; the two must change
// together.
constexpr int kCells = 25;
// Cell 20 is row 4, column 0, the bottom left corner. It holds the 1, and its neighbours are 15
// above and 21 to the right.
constexpr int kStart = 20;

/// Each cone's neighbours among the cones, up, down, left and right.
std::vector<std::vector<int>> Neighbours() {
    std::vector<std::vector<int>> around(kCells);
    const int width = Layouts::kCourtDrillWidth;
    for (int cell = 0; cell < kCells; ++cell) {
        // A negative layout value marks a hole. Its list stays empty but keeps its place, so that
        // the index into the result is still the cell number.
        if (Layouts::kCourtDrill[cell] < 0) continue;
        const int row = cell / width, column = cell % width;
        // Naming std::pair in the first element fixes the type of the list, and the bare braces
        // after it take the same type.
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int r = row + dr, c = column + dc;
            // The column needs its own check: a step right from cell 4 gives column 5, which would
            // otherwise index cell 5, the first of the next row. The bounds are tested before the
            // layout is read, so the array is never indexed outside the grid.
            if (r < 0 || r >= kCells / width || c < 0 || c >= width || Layouts::kCourtDrill[r * width + c] < 0)
                continue;
            around[cell].push_back(r * width + c);
        }
    }
    return around;
}

// Following the start here puts the 1 in play, so callers receive a chain whose Moves() are
// already the cells that can take the next number. The cells passed in must keep the 1 at kStart.
DrillChain Started(std::vector<int> cells) {
    DrillChain chain{.cells = std::move(cells), .neighbours = Neighbours()};
    chain.Follow(kStart);
    return chain;
}

/// Every way to play the chain to its end, as the cells numbered in turn after the start.
std::vector<std::vector<int>> Chains(const DrillChain& start) {
    // A depth-first search over copies of the chain: each move is played on its own copy, so the
    // board needs no undoing. Only the path is shared between the branches and has to be cut back
    // by hand. A dead end has no moves, so its loop ends without recording anything.
    std::vector<std::vector<int>> found;
    std::vector<int> path;
    // The lambda calls itself by name, which needs a declared type: with auto it could not be used
    // inside its own initialiser.
    const std::function<void(const DrillChain&)> walk = [&](const DrillChain& chain) {
        if (chain.IsSolved()) found.push_back(path);
        for (const int cell : chain.Moves()) {
            DrillChain next = chain;
            // One move can number several cells, as the givens that follow on are taken with it.
            // All of them go on the path, and the same count comes off after the branch; removing
            // just one would leave the tail of a finished branch in the next.
            const std::vector<int> numbered = next.Follow(cell);
            path.insert(path.end(), numbered.begin(), numbered.end());
            walk(next);
            path.resize(path.size() - numbered.size());
        }
    };
    walk(start);
    return found;
}

TEST(CourtDrillRules, OfTheSeventyOneChainsFromTheStartTheGivensLeaveOne) {
    std::vector<int> bare(Layouts::kCourtDrill.begin(), Layouts::kCourtDrill.end());
    // Clears the givens but keeps the holes and the start: a 5 becomes 0, while 1 and negative
    // values stay as they are.
    for (int& cell : bare) cell = cell > 1 ? 0 : cell;
    EXPECT_EQ(Chains(Started(bare)).size(), 71u);
    const DrillChain drill = Started({Layouts::kCourtDrill.begin(), Layouts::kCourtDrill.end()});
    // Comparing the whole list proves two things at once: there is one solution, and it is the
    // stored path, with the cells of the givens included in their turn.
    EXPECT_EQ(Chains(drill),
              (std::vector<std::vector<int>>{{Layouts::kCourtDrillPath.begin(), Layouts::kCourtDrillPath.end()}}));
    Testing::ExpectProved(drill, "the court drill");
}

TEST(CourtDrillRules, AChainRunsOnThroughGivensInARowAndStopsAtAGap) {
    // A row of five: the start, an empty cell, 3, 4 and 6.
    DrillChain chain{.cells = {1, 0, 3, 4, 6}, .neighbours = {{1}, {0, 2}, {1, 3}, {2, 4}, {3}}};
    chain.Follow(0);
    EXPECT_EQ(chain.Moves(), std::vector<int>{1});
    // Cell 1 takes the 2, then the 3 and 4 already in cells 2 and 3 join on without a tap. Cell 4
    // holds 6 where 5 is due, so the run ends with the number at 4.
    EXPECT_EQ(chain.Follow(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chain.number, 4);
    EXPECT_EQ(chain.Moves(), std::vector<int>{}) << "6 does not follow 4, and is no empty cell: a dead end";
}

std::string Drill() {
    std::vector<std::string> around;
    // A hole's list comes out as "[]", so the outer array keeps one entry for each cell. The text
    // below is a format string, which is why its literal braces are doubled.
    for (const std::vector<int>& cells : Neighbours()) around.push_back(fmt::format("[{}]", fmt::join(cells, ", ")));
    return fmt::format(R"({{"name": "Lock", "size": [600, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C5BaskeballLock": {{ "m_OpreationName": "C5CourtDrillLock", "m_MyKey": [{}], "m_MoveArrays": [{}],
            "m_Triggers": "Cone*", "m_LineObject": "Line", "m_LineParent": "Lines",
            "m_ChooseBgSprite": ["marks/a", "marks/b"], "m_SkipKey": [{}] }},
        "children": [
          {{ "name": "Lines", "size": 10 }},
          {{ "name": "Line", "size": [80, 6], "active": false, "Image": {{}} }},
          {{ "name": "Cone", "size": 60, "pos": [-200, 200], "Image": {{}}, "Button": {{}},
             "grid": {{ "count": 25, "columns": 5, "step": [100, -100] }},
             "children": [ {{ "name": "button", "size": 60, "Image": {{ "touch": false }} }},
                           {{ "name": "light", "size": 60, "Image": {{ "color": "#ffffff00", "touch": false }} }},
                           {{ "name": "Text", "size": 40, "Text": {{ "text": "" }} }} ] }} ] }})",
                       fmt::join(Layouts::kCourtDrill, ", "), fmt::join(around, ", "),
                       fmt::join(Layouts::kCourtDrillPath, ", "));
}

class CourtDrill : public Testing::Chapter5Talk {
protected:
    void SetUp() override {
        Chapter5Talk::SetUp();
        OpenLock(Drill());
        lock = game.Get<C5BaskeballLock>("Lock");
        // Asked() hands over what was asked of the stage since the last call. Calling it here
        // drops what the opening caused, so a test sees just the sounds of its own taps.
        stage->Asked();
    }
    void Tap(int cell) {
        game.Tap(fmt::format("Lock/Cone{}", cell));
        game.Wait(0.05s);
    }
    /// The number on each cone's text, 0 for none, -1 for a cone not shown.
    std::vector<int> Shown() const {
        // Uses the lock's own code of -1 for a hole and 0 for an empty cone, so the result can be
        // compared directly with Numbers(). The empty text is caught first because std::stoi
        // throws on it.
        std::vector<int> shown;
        for (int cell = 0; cell < kCells; ++cell) {
            const std::string text = game.Get<Text>(fmt::format("Lock/Cone{}/Text", cell))->GetText();
            shown.push_back(!game.Find(fmt::format("Lock/Cone{}", cell))->IsActive() ? -1
                            : text.empty()                                           ? 0
                                                                                     : std::stoi(text));
        }
        return shown;
    }
    std::vector<int> Solved() const {
        std::vector<int> numbers(Layouts::kCourtDrill.begin(), Layouts::kCourtDrill.end());
        // The path leaves out the start, so its first cell takes 2 and its twentieth, at step 19,
        // takes 21.
        for (int step = 0; step < Count(Layouts::kCourtDrillPath); ++step)
            numbers[Layouts::kCourtDrillPath[step]] = step + 2;
        return numbers;
    }
    // The lights begin fully transparent, and one that is still fading in counts as unlit. A test
    // has to wait before it asks.
    bool IsLit(int cell) const { return game.Get<Image>(fmt::format("Lock/Cone{}/light", cell))->GetColor().a > 0.99f; }

    C5BaskeballLock* lock = nullptr;
};

TEST_F(CourtDrill, TappedAlongItsOneChainTheGivensJoinOnAndItOpensAtTwentyOne) {
    EXPECT_EQ(Shown(), lock->Numbers());
    game.Wait(1s);
    EXPECT_TRUE(IsLit(15) && IsLit(21)) << "the start's neighbours are lit";
    EXPECT_FALSE(IsLit(16));
    for (const int cell : Layouts::kCourtDrillPath) {
        // The givens are left untapped, since the chain numbers them itself once it reaches them.
        // The check before each tap shows that nothing but the last one opens the lock.
        if (Layouts::kCourtDrill[cell] != 0) continue;
        EXPECT_EQ(openings, 0);
        Tap(cell);
    }
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C5CourtDrillLock"));
    EXPECT_EQ(lock->Numbers(), Solved());
    EXPECT_EQ(Shown(), Solved());
    // Twenty-one numbers in a row are joined by twenty lines.
    EXPECT_EQ(lock->LineCount(), 20);
    // Solved, a tap or a reset numbers nothing more.
    lock->Btn_TouchTriggerClick(9);
    lock->LockReset();
    EXPECT_EQ(lock->Numbers(), Solved());
    EXPECT_EQ(openings, 1);
}

TEST_F(CourtDrill, WrongConesClickAndADeadEndWaitsForTheReset) {
    // Cell 20 is the start itself, 6 holds the given 5 when 2 is due, and 10 and 3 do not touch
    // the start.
    for (const int cell : {20, 6, 10, 3}) {
        Tap(cell);
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{"sound ErrorClick"}) << "cell " << cell;
    }
    // Round by the bottom right and up the left side, past the given 5, into the top left corner.
    for (const int cell : {21, 22, 17, 16, 15, 10}) Tap(cell);
    // The six taps took the numbers 2 to 7, ending on cell 10. Of its neighbours 15 is used, which
    // leaves 5 and 11. Cell 5 then takes 8, and seven lines join the eight numbers.
    EXPECT_EQ(lock->Board().Moves(), (std::vector<int>{5, 11}));
    Tap(5);
    EXPECT_EQ(lock->Board().number, 8);
    EXPECT_EQ(lock->Board().Moves(), std::vector<int>{}) << "6 holds 5, not 9";
    EXPECT_EQ(lock->LineCount(), 7);
    lock->LockReset();
    EXPECT_EQ(lock->Numbers(), (std::vector<int>{Layouts::kCourtDrill.begin(), Layouts::kCourtDrill.end()}));
    EXPECT_EQ(Shown(), lock->Numbers());
    EXPECT_EQ(lock->LineCount(), 0);
    // The reset leaves the 1 followed, so the same two moves are open as when the lock was first
    // shown.
    EXPECT_EQ(lock->Board().Moves(), (std::vector<int>{15, 21}));
}

TEST_F(CourtDrill, ASkipNumbersThePathFromAnyState) {
    // These taps number the cells 2 and 3, so the skip has to start from a chain that is partly
    // played.
    for (const int cell : {21, 16}) Tap(cell);
    lock->SetIsSkip(true);
    lock->LockOpen();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Numbers(), Solved());
    EXPECT_EQ(Shown(), Solved());
    EXPECT_EQ(lock->LineCount(), 20);
}

}  // namespace
}  // namespace Hollowmere
