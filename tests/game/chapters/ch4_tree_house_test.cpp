// The tree house as it ships, under the chapter's root with a bare wood below it and a bare lake beyond the hatch: the
// sliding box played by swipes and turns as the search finds them, and the threads board drawn by drags.

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/lock_layouts.h"
#include "game/chapters/ch4/path_grid.h"
#include "game/chapters/ch4/tree_box.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Plays the two locks of the tree house in its real layout, from the closed prop in the room to
// what the solved lock gives. Open comes in through the wood; a test then taps a prop, waits for
// its close-up, works the lock with pointer input and checks both the saved key and the change in
// the room. The moves come from the lock itself, by a search of its board or from its own path
// lists, and TearDown fails a test that logged errors.
class TreeHouse : public testing::Test {
protected:
    void Open() {
        EnterFromWood(game, "C4TreeHouse",
                      R"({"use": "chapters/ch4/part2/tree_house"}, {"name": "C4Lake", "MPanelBase": {}})");
    }
    std::string PieceAt(int slot) const {
        for (int piece = 0; piece < 4; ++piece) {
            const std::string path = fmt::format("C4TreeBox/Slots/Piece{}", piece);
            if (game.Get<C4TreeHGraphItem>(path)->m_itemIndex == slot) return path;
        }
        return "no piece";
    }
    std::string Cell(int cell) const { return fmt::format("C4Threads/Cell{}", cell); }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(TreeHouse, TheSlidingBoxComesRightByTheSearchsSwipesAndTurnsAndOpensItsDrawerOnTheArrowTile) {
    Open();
    game.TapWhenReady("C4TreeHouse/SlidingBox");
    game.Wait(1.2s);
    auto* box = game.Get<C4TreeHBoxLock>("C4TreeBox");
    // Searched on the board as it stands after opening, so the moves fit the shipped start. The
    // list is checked before it is dereferenced, as a search may find no way.
    const auto moves = Rules::Search(box->Board());
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 25u);
    for (const TreeBoxBoard::Move& move : *moves) {
        if (move.way == 0) {
            game.TapWhenReady("C4TreeBox/Knob");
        } else {
            game.DragBy(PieceAt(move.slot), {40.0f * move.way, 0});
        }
        // A move made while the box is busy could be lost, and every later slot would then be
        // wrong, so each waits for the box to settle, 2 s at most.
        game.WaitUntil([&] { return !box->IsBusy(); }, 2s, "the box to settle");
        game.Wait(0.05s);
    }
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsDone("C4TreeBoxLock"));
    // Each piece crossed once on the disc, so each lies the right way up, in the corner the inlay shows it in.
    for (int piece = 0; piece < 4; ++piece) {
        // The remainder brings whole turns back to about 0, so 360 or 359.8 degrees passes, while
        // a piece left upside down gives 180 and fails.
        const Node* node = game.Find(fmt::format("C4TreeBox/Slots/Piece{}", piece));
        EXPECT_NEAR(std::remainder(node->Rotation(), 360.0f), 0, 0.5f) << piece;
    }
    game.TapWhenReady("C4TreeBox/Drawer/Arrow");
    game.Wait(1s);
    EXPECT_TRUE(GameBase::Bag()->GetItemByName("QNW_4XW_CircularArrow"));
    EXPECT_TRUE(game.IsShown("C4TreeHouse/SlidingBoxOpen"));
    EXPECT_FALSE(game.IsShown("C4TreeHouse/SlidingBox"));
}

TEST_F(TreeHouse, TheThreadsDrawnByDragsOpenTheHatchOnARopeDownToTheLakeAndTheTrapdoorLeadsBack) {
    Open();
    game.TapWhenReady("C4TreeHouse/ThreadsBoard");
    game.Wait(1.2s);
    const auto* threads = game.Get<M4LockDragNoCross>("C4Threads");
    // Pointers to the lock's own lists, in the colour order of kPathGridSolutions. The loop
    // compares the two by index, so the orders must agree.
    const std::array<const std::vector<int>*, 6> shipped{&threads->m_LineRedKey,   &threads->m_LineOrangeKey,
                                                         &threads->m_LineGreenKey, &threads->m_LineYellowKey,
                                                         &threads->m_LineBlueKey,  &threads->m_LineGreyKey};
    for (int c = 0; c < 6; ++c) {
        ASSERT_EQ(*shipped[c], Ch4Layouts::kPathGridSolutions[c]) << "the proved paths, colour " << c + 1;
        const std::vector<int>& path = *shipped[c];
        game.Press(Cell(path.front()));
        // The press took the path's first cell, so the drag starts from the second and passes
        // through each cell in turn; jumping to the end would not draw the thread's course.
        for (std::size_t k = 1; k < path.size(); ++k) game.MoveTo(Cell(path[k]), 3);
        game.Release();
        game.Wait(0.1s);
        // Only the sixth thread may open the lock, so it is checked as still closed after each of
        // the first five.
        if (c < 5) {
            EXPECT_FALSE(game.IsDone("C4ThreadsLock")) << c + 1;
        }
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C4ThreadsLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_375"));
    EXPECT_FALSE(game.IsShown("C4Threads"));
    EXPECT_FALSE(game.IsShown("C4TreeHouse/ThreadsBoard"));
    game.TapWhenReady("C4TreeHouse/ToC4Lake");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4Lake"));

    // The lake here is a bare panel with nothing to tap, so the tree house is opened by a direct
    // call before its trapdoor is tried.
    game.Get<PanelBase>("C4TreeHouse")->Btn_Open();
    game.Wait(1.5s);
    game.TapWhenReady("C4TreeHouse/Trapdoor");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4_树林"));
}

}  // namespace
}  // namespace Hollowmere
