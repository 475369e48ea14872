// The path grid: the neighbour rule, drawing, backing up and cutting across, the shipped layout played to its end, and
// a solved grid that takes no more strokes.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch4/lock_layouts.h"
#include "game/chapters/ch4/path_grid.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;
using Engine::Has;
using Testing::Chapter4Bench;
using Layout = std::array<std::vector<int>, 6>;

TEST(PathGrid, EachCellFindsItsNeighboursInsideTheGridInTheirOrder) {
    struct Case {
        int cell, width, height;
        std::vector<int> neighbours;
    };
    // The expected lists fix an order: the cell to the right, to the left, one row on, one row
    // back, leaving out those outside the grid. In a 3 x 3 grid cell 4 gives 5, 3, 7, 1. Cell 5
    // ends its row, so 6 is no neighbour although it is the next index, and the list is 4, 8, 2.
    for (const Case& c : {Case{0, 2, 2, {1, 2}}, Case{1, 2, 2, {0, 3}}, Case{2, 2, 2, {3, 0}}, Case{3, 2, 2, {2, 1}},
                          Case{1, 3, 3, {2, 0, 4}}, Case{7, 3, 3, {8, 6, 4}}, Case{3, 3, 3, {4, 6, 0}},
                          Case{5, 3, 3, {4, 8, 2}}, Case{4, 3, 3, {5, 3, 7, 1}}}) {
        M4LockMoveBlank blank;
        blank.InitGrid(c.cell, c.width, c.height);
        // Comparing whole vectors checks the order and the absence of extra cells, not just which
        // neighbours are present.
        EXPECT_EQ(blank.m_AdjacentIndex, c.neighbours) << c.cell << " of " << c.width << "x" << c.height;
    }
}

TEST(PathGrid, TheShippedSolutionsRunFromEndToEndThroughNeighboursAndNeverShareACell) {
    // One counter per cell, declared outside the loop over the paths so that a cell shared by two
    // colours is caught as well as one that a path visits twice.
    std::vector<int> used(Ch4Layouts::kPathGridWidth * Ch4Layouts::kPathGridHeight);
    for (const std::vector<int>& path : Ch4Layouts::kPathGridSolutions) {
        // Two cells at least, because Grid() takes the front and the back of each path as the two
        // ends of its pair.
        ASSERT_GE(path.size(), 2u);
        for (std::size_t k = 0; k < path.size(); ++k) {
            // The old count is compared and then raised, so a first visit reads 0 and a second
            // reads 1. The at() throws on a cell outside the grid, which fails the test instead of
            // writing past the counters.
            EXPECT_EQ(used.at(path[k])++, 0) << "cell " << path[k] << " twice";
            if (k == 0) continue;
            EXPECT_TRUE(Has(
                ColourPaths::Neighbours(path[k - 1], Ch4Layouts::kPathGridWidth, Ch4Layouts::kPathGridHeight), path[k]))
                << path[k - 1] << " to " << path[k];
        }
    }
}

// Two colours on a 4 x 3 grid: red from 0 to 3 along the top, orange from 8 to 1 down the middle.
ColourPaths Small() {
    // Both vectors hold 4 x 3 = 12 cells, row by row. A zero means no end in ends and no path in
    // key.
    ColourPaths paths{.width = 4, .height = 3, .ends = std::vector<int>(12), .key = std::vector<int>(12)};
    // Colours count from 1 in ends and key, but paths is indexed from 0, so red is colour 1 and
    // paths[0], orange colour 2 and paths[1].
    paths.ends[0] = paths.ends[3] = 1;
    paths.ends[8] = paths.ends[1] = 2;
    return paths;
}

TEST(PathGrid, CrossingCutsTheOtherPathFromTheCrossingOnAndBackingUpCutsItsOwn) {
    ColourPaths paths = Small();
    // Orange stops at 5, one cell short of its end at 1, so that red has an unfinished path to
    // cross.
    paths.Press(8);
    for (int cell : {9, 5}) paths.Enter(cell);
    EXPECT_EQ(paths.paths[1], (std::vector<int>{8, 9, 5}));

    paths.Press(0);
    paths.Enter(4);
    EXPECT_FALSE(paths.Enter(5)) << "a move across another path never opens it";
    EXPECT_EQ(paths.paths[1], (std::vector<int>{8, 9})) << "the crossed path keeps its start";
    // The crossed cell changes hands: key[5] now holds red's number, while orange is cut back to
    // 8, 9.
    EXPECT_EQ(paths.key[5], 1);
    // Cell 3 is red's own other end, but from 5 only 6, 4, 9 and 1 can be reached, so being the
    // right colour does not excuse a jump.
    EXPECT_EQ(paths.Enter(3), false) << "3 is no neighbour of 5";
    // Red becomes 0, 4, 5, 6 here, and entering 5 again drops the 6 behind it.
    paths.Enter(6);
    paths.Enter(5);
    EXPECT_EQ(paths.paths[0], (std::vector<int>{0, 4, 5})) << "back over its own path";
    paths.Enter(4);
    paths.Enter(0);
    EXPECT_EQ(paths.paths[0], (std::vector<int>{0})) << "back to its start end";
    // Backing up must free the cells it gives up in key too, or they would still count as red's
    // with no path through them.
    EXPECT_EQ(paths.key[4], 0);
    // Cell 1 does lie next to 0, so it is the orange end on it that refuses the move, not the
    // neighbour rule.
    EXPECT_EQ(paths.Enter(1), false);
    EXPECT_EQ(paths.paths[0], (std::vector<int>{0})) << "another colour's end stops it";

    // A press on a free cell draws nothing; a press on an end wipes its path, complete or not.
    paths.Press(10);
    // Cell 11 is next to 10 and free, so it would be drawn if the press on 10 had begun a stroke.
    paths.Enter(11);
    EXPECT_EQ(paths.key[11], 0);
    paths.Press(8);
    EXPECT_EQ(paths.paths[1], (std::vector<int>{8}));
    EXPECT_EQ(paths.key[9], 0);
}

// Builds the lock from the shipped solutions, so that the ends on the board and the answer a skip
// draws cannot disagree with the paths the tests play.
std::string Grid() {
    const Layout& solutions = Ch4Layouts::kPathGridSolutions;
    const auto ends = [&](int c) { return fmt::format("[{}, {}]", solutions[c].front(), solutions[c].back()); };
    const auto path = [&](int c) { return fmt::format("[{}]", fmt::join(solutions[c], ", ")); };
    // The doubled braces come out as single ones; the bare pairs take the twelve arguments in
    // order, six pairs of ends and then six paths. The cells run from -175 in steps of 70 to 175,
    // which centres six columns.
    return fmt::format(
        R"({{"name": "Lock", "size": [700, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M4LockDragNoCross": {{ "m_OpreationName": "PathsJoined", "m_Row": 6, "m_Column": 6, "m_Triggers": "Cell*",
            "InitPointRed": {}, "InitPointOrange": {}, "InitPointGreen": {}, "InitPointYellow": {},
            "InitPointLblue": {}, "InitPointGrey": {},
            "m_LineRedKey": {}, "m_LineOrangeKey": {}, "m_LineGreenKey": {}, "m_LineYellowKey": {},
            "m_LineBlueKey": {}, "m_LineGreyKey": {},
            "m_ItemColor": ["#d04030", "#e08a30", "#4a9a4a", "#e0c840", "#80c0e0", "#8a8a8a"],
            "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
            "m_LineObject": "Line", "m_Parent": "Lines", "m_BlockImage": "Fill", "m_BlockParent": "Fills",
            "m_HeadBlockTrans": "Heads" }},
        "children": [
          {{ "name": "Cell", "size": 70, "pos": [-175, 175], "Image": {{}}, "M4LimitButton": {{}},
             "grid": {{ "count": 36, "columns": 6, "step": [70, -70] }} }},
          {{ "name": "Fills", "size": [700, 600] }}, {{ "name": "Lines", "size": [700, 600] }},
          {{ "name": "Heads", "size": [700, 600] }},
          {{ "name": "Fill", "size": 60, "Image": {{}}, "active": false }},
          {{ "name": "Line", "size": [70, 12], "pivot": [0, 0.5], "Image": {{}}, "active": false }} ] }})",
        ends(0), ends(1), ends(2), ends(3), ends(4), ends(5), path(0), path(1), path(2), path(3), path(4), path(5));
}

class PathGridBench : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(Grid());
        lock = game.Get<M4LockDragNoCross>("Lock");
    }
    // Hands the cells straight to the lock, without a pointer. The path must not be empty, since
    // front() needs a first cell. No release follows; the next KeyDown starts the next stroke.
    void Draw(const std::vector<int>& path) {
        lock->KeyDown(path.front());
        for (std::size_t k = 1; k < path.size(); ++k) lock->KeyEnter(path[k]);
    }
    std::string Cell(int cell) const { return fmt::format("Lock/Cell{}", cell); }

    M4LockDragNoCross* lock = nullptr;
};

TEST_F(PathGridBench, ADragDrawsThroughTheCellsItCrossesAndIgnoresAJumpedCell) {
    game.Press(Cell(0));
    game.MoveTo(Cell(1), 4);
    game.MoveTo(Cell(2), 4);
    // In six columns, 2 has the neighbours 3, 1 and 8. Cell 9 lies diagonally below it.
    lock->KeyEnter(9);  // a jump over a cell: ignored, the stroke goes on from 2
    game.Release();
    game.Wait(0.1s);
    EXPECT_EQ(lock->Paths().paths[0], (std::vector<int>{0, 1, 2}));
    // Segments() takes the colour's number from 1, and three cells are joined by two segments.
    EXPECT_EQ(lock->Segments(1), 2);
    EXPECT_FALSE(lock->Paths().IsDrawing()) << "let go, the stroke ends and the path stays";
}

TEST_F(PathGridBench, TheShippedPathsOpenItOnTheSixthPairAndThenItTakesNoMoreStrokes) {
    const Layout& solutions = Ch4Layouts::kPathGridSolutions;
    // Five finished pairs must not be enough; the check before the sixth shows that the lock waits
    // for all of them.
    for (int c = 0; c < 5; ++c) Draw(solutions[c]);
    EXPECT_FALSE(game.IsDone("PathsJoined"));
    Draw(solutions[5]);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("PathsJoined"));
    EXPECT_EQ(openings, 1);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(lock->Segments(c), Count(solutions[c - 1]) - 1) << c;

    // On an unsolved grid this press would cut the path back to its first cell.
    lock->KeyDown(solutions[0].front());
    EXPECT_EQ(lock->Paths().paths[0], solutions[0]) << "a press on a solved grid's end wipes nothing";
    EXPECT_EQ(openings, 1);

    // Set up solved from the save, the grid has no cells to draw on.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    // The lock is looked up again after the reload instead of using the pointer from before it.
    lock = game.Get<M4LockDragNoCross>("Lock");
    lock->KeyDown(0);
    lock->KeyEnter(1);
    EXPECT_EQ(lock->Segments(1), 0);
}

TEST_F(PathGridBench, AResetClearsEveryPathAndASkipDrawsTheAnswerOverThePlayers) {
    Draw({0, 1, 2});
    Draw({9, 3});
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.5s);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(lock->Segments(c), 0) << c;
    // The segments are only the picture; the key is checked as well, so that no cell stays taken
    // with nothing drawn on it.
    for (int cell : lock->Paths().key) EXPECT_EQ(cell, 0);

    Draw({0, 1, 2});
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("PathsJoined"));
    EXPECT_EQ(lock->Segments(1), 2) << "the player's own red stays under the answer";
    // A path of n cells has n - 1 segments, so six paths that fill 36 cells have 36 - 6 = 30. With
    // the player's two, Lines holds 32 children.
    EXPECT_EQ(game.Find("Lock/Lines")->Children().size(), 2u + 36u - 6u) << "and the answer's thirty segments";
}

}  // namespace
}  // namespace Hollowmere
