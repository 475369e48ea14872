// The embroidery frame: pairs of thread ends joined through neighbouring holes until every hole is filled.

#include <fmt/ranges.h>

#include "engine/assets/sprite.h"
#include "game/chapters/ch6/embroidery.h"
#include "game/chapters/ch6/layouts.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

std::string Arrays(const std::vector<std::vector<int>>& rows) {
    std::vector<std::string> arrays;
    for (const std::vector<int>& row : rows) arrays.push_back(fmt::format("[{}]", fmt::join(row, ", ")));
    return fmt::format("{}", fmt::join(arrays, ", "));
}

class EmbroideryBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        // The first two layouts are not played: the third's ends and threads are all that count.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [600, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6LockDragNoCross": {{ "m_OpreationName": "C6SamplerLock", "m_Row": 5, "m_Column": 5,
                "m_InitPoint1": [[0, 1]], "m_LineKey1": [[0, 1]], "m_InitPoint3": [{}], "m_LineKey3": [{}],
                "m_Sprites": ["marks/a", "marks/a", "marks/a", "marks/a"],
                "m_LightSprites": ["marks/b", "marks/b", "marks/b", "marks/b"],
                "m_ItemColor": ["#ff0000", "#0000ff", "#00ff00", "#ffff00"],
                "m_LineObject": "Line", "m_Parent": "Lines", "m_BlockImage": "Block", "m_BlockParent": "Fills",
                "m_HeadBlockTrans": "Heads", "m_Triggers": "Hole*" }},
            "children": [
              {{ "name": "Hole", "size": 60, "pos": [-160, 160], "Image": {{}}, "C6LimitButton": {{}},
                 "grid": {{ "count": 25, "columns": 5, "step": [80, -80] }} }},
              {{ "name": "Fills", "size": 10 }}, {{ "name": "Lines", "size": 10 }}, {{ "name": "Heads", "size": 10 }},
              {{ "name": "Line", "size": [80, 8], "active": false, "Image": {{}} }},
              {{ "name": "Block", "size": 60, "active": false, "Image": {{}} }} ] }})",
                             Arrays(Layouts::kEmbroideryEnds), Arrays(Layouts::kEmbroideryThreads)));
        lock = game.Get<C6LockDragNoCross>("Lock");
    }
    /// Presses the first cell and slides through the others, then lifts the finger.
    void Draw(const std::vector<int>& cells, bool lift = true) {
        lock->KeyDown(cells.front());
        for (int k = 1; k < std::ssize(cells); ++k) lock->KeyEnter(cells[k]);
        if (lift) game.Wait(0.05s);
    }
    C6LockDragNoCross* lock = nullptr;
};

TEST_F(EmbroideryBench, TheFourThreadsFillTheFrameAndOpenItOnce) {
    for (int c = 0; c < 3; ++c) Draw(Layouts::kEmbroideryThreads[c]);
    EXPECT_EQ(openings, 0);
    EXPECT_TRUE(lock->IsJoined(1));
    EXPECT_EQ(lock->Segments(2), 7);
    Draw(Layouts::kEmbroideryThreads[3]);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C6SamplerLock"));
    // Solved, a stroke draws nothing.
    Draw({0, 5, 10});
    EXPECT_EQ(lock->Paths().key[5], 2);
    EXPECT_EQ(openings, 1);
}

TEST_F(EmbroideryBench, JoinedPairsWithAHoleLeftEmptyStayShut) {
    // Yellow round the long way would be 20 15 16 21 22; straight along the bottom leaves 15 and 16 bare.
    for (int c = 0; c < 3; ++c) Draw(Layouts::kEmbroideryThreads[c]);
    Draw({20, 21, 22});
    EXPECT_TRUE(lock->IsJoined(4));
    EXPECT_EQ(openings, 0) << "holes 15 and 16 are empty";
}

TEST_F(EmbroideryBench, CrossingAThreadCutsItAndBackingUpOrPressingOneCutsYourOwn) {
    Draw({5, 6, 7, 8, 13, 14, 19, 24});  // blue, joined
    EXPECT_TRUE(lock->IsJoined(2));
    // Red runs down through blue's 7 and cuts it there.
    Draw({0, 1, 2, 7, 12});
    EXPECT_EQ(lock->Paths().paths[1], (std::vector<int>{5, 6}));
    EXPECT_FALSE(lock->IsJoined(2));
    EXPECT_EQ(lock->Segments(2), 1);
    EXPECT_EQ(lock->Paths().key[8], 0);
    // Back over its own thread, red is cut back to the cell slid onto.
    Draw({12, 7, 2}, false);
    EXPECT_EQ(lock->Paths().paths[0], (std::vector<int>{0, 1, 2}));
    // A press in the middle cuts it after that cell; lifted, the next slide draws nothing.
    game.Tap("Lock/Hole1");
    game.Wait(0.05s);
    EXPECT_EQ(lock->Paths().paths[0], (std::vector<int>{0, 1}));
    game.Wait(0.05s);
    lock->KeyEnter(6);
    EXPECT_EQ(lock->Paths().key[6], 2) << "no stroke after the lift";
    // An end pressed wipes its colour; another colour's end is never entered.
    Draw({0, 5});
    EXPECT_EQ(lock->Paths().paths[0], (std::vector<int>{0}));
}

TEST_F(EmbroideryBench, ASkipMidStrokeDrawsTheAnswerAndAResetBeforeItClearsEveryThread) {
    Draw({0, 1, 2});
    lock->LockReset();
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(lock->Paths().paths[c - 1].empty());
    EXPECT_EQ(lock->Segments(1), 0);

    Draw({5, 6, 7}, false);
    lock->SetIsSkip(true);
    lock->LockOpen();
    EXPECT_FALSE(lock->Paths().IsDrawing());
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(lock->Paths().paths[c - 1], Layouts::kEmbroideryThreads[c - 1]);
        EXPECT_EQ(lock->Segments(c), std::ssize(Layouts::kEmbroideryThreads[c - 1]) - 1);
    }
    EXPECT_TRUE(lock->IsConnect());
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
