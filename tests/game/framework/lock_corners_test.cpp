/*
 * Drives single locks through awkward moments: an answer given before its condition holds, a tap
 * during a turn or a flash, a close in mid-drag, a reload with the work half done. The lock tests
 * build a LockBench for one family, with extra JSON fields where needed, send it moves and compare
 * its look, top text, bag or reward count. Play takes moves in a small text notation, while single
 * calls such as Tap and Press let a test step in before a movement has ended. The last two tests
 * call the puzzle rules directly, without a bench.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"
#include "tests/support/game_lock_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Holds the lock back until "Power" is recorded, which the tests do later with DataMgr::SaveDo.
const std::string kNeedsPower = R"("m_completeLastOpreationNameComplete": "Power")";

void CloseAndOpen(LockBench& game) {
    game.Get<LockBase>("Lock")->Btn_Close();
    game.TapWhenReady("Opener");
    game.Wait(1.1s);
}

TEST(Locks, AnAnswerGivenTooEarlyCanBeGivenAgain) {
    for (const auto& [family, answer] :
         {std::pair{"LockPhoneBase", "0 0 0 1"}, {"LockRockerBase", "Part0>100,0 Part0>0,-100 Part0>-100,0"}}) {
        LockBench game(family, kNeedsPower);
        game.Play(answer);
        EXPECT_FALSE(game.IsSolved()) << family;
        DataMgr::SaveDo("Power");
        game.Play(answer);
        EXPECT_EQ(game.Rewards(), 1) << family;
    }
}

TEST(Locks, AJigsawKeepsItsPiecesAndPaysWhenItMayOpen) {
    LockBench game("LockJigsawBase", kNeedsPower);
    // The bag tells which placements were taken: Shard1 is spent, while Shard3, tried first, is
    // still there.
    game.Play("+Shard1 +Shard2 +Shard3 @Shard3 Place @Shard1 Place Part0>0,40");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shard2", "Shard3"));
    game.ReloadAndOpen();
    EXPECT_EQ(game.Look(), "-100,40 100,0~");
    EXPECT_FALSE(game.CanTap("Lock/Part1"));

    // Part0 was kept at 40, so 60 more brings both pieces to 100. That pays nothing without Power;
    // once it is recorded, closing and reopening must pay with no piece moved again.
    game.Play("@Shard2 Place Part0>0,60 Part1>0,100");
    EXPECT_FALSE(game.IsSolved());
    DataMgr::SaveDo("Power");
    CloseAndOpen(game);
    EXPECT_EQ(game.Rewards(), 1);
}

// A refused item stays selected and the slot says why; a slot's own item shows where the slots are seen from, which
// follows the slot across a reload.
TEST(Locks, SlotsTakeOnlyTheirOwnItemSayWhyNotAndSurviveAReload) {
    LockBench game("LockSetItemBase", R"("m_CanGet": false, "m_WrongSlotTipsID": "535", "m_RoomImages": "Seen*")",
                   R"({"name": "Seen", "sprite": "marks/d", "Image": {"alpha": 0}, "grid": {"count": 2}})");
    const auto seen = [&] {
        return std::vector{game.Get<Image>("Lock/Seen0")->Alpha() > 0, game.Get<Image>("Lock/Seen1")->Alpha() > 0};
    };
    game.Play("+Shard3 @Shard3 0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("603")) << "no use to any slot";
    game.Play("+Shard2 @Shard2 0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("535")) << "another slot's";
    EXPECT_EQ(game.Look(), "a~ a~");
    // Shard2 is not picked again here: it must still be selected after slot 0 refused it.
    game.Play("1");
    EXPECT_THAT(seen(), ElementsAre(false, true));
    // A 7 stored under this key must not fill slot 0, which still looks empty after the reload.
    DataMgr::SaveInt("SolvedSet0", 7);
    game.ReloadAndOpen();
    EXPECT_EQ(game.Look(), "a~ a");
    EXPECT_THAT(seen(), ElementsAre(false, true));
    game.Play("0 1");
    EXPECT_THAT(game.BagItems(), testing::UnorderedElementsAre("Shard2", "Shard3"));
    EXPECT_THAT(seen(), ElementsAre(false, false));
}

TEST(Locks, ThePhoneShowsItsDigitsIgnoresTapsInATurnAndHangsUpWhenClosed) {
    LockBench game("LockPhoneBase");
    game.Play("0 0");
    game.Tap("Key0");
    // Comes while Key0's turn is still running, so it must add no digit to the three 1s.
    game.Tap("Key1");
    EXPECT_EQ(game.TopText(), "111");
    CloseAndOpen(game);
    EXPECT_EQ(game.Look(), "0,0");
    game.Play("1");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("TopTips_1129"));
}

TEST(Locks, TheKeypadIsDeafWhileItFlashes) {
    LockBench game("LockInputBase");
    game.Play("3 7");
    game.Tap("Key5");
    game.Tap(game.Find("Key3")->CanvasPosition());
    EXPECT_EQ(game.Look(), "375");
    EXPECT_EQ(game.Get<Text>("Part0")->GetColor().g, 0);
    game.Wait(0.7s);
    EXPECT_EQ(game.Look(), "");
    EXPECT_EQ(game.Get<Text>("Part0")->GetColor(), kWhite);
}

TEST(Locks, ASequenceIsForgottenOnClosingAndItsStartButtonClosesOnce) {
    LockBench game("LockSequenceBase", kNeedsPower + R"(, "m_CompleteClose": true)");
    game.Play("0");
    CloseAndOpen(game);
    game.Play("1 2");
    DataMgr::SaveDo("Power");
    game.Play("Start");
    EXPECT_EQ(game.Rewards(), 1);
    EXPECT_FALSE(game.IsShown("Lock"));
    // Waits on the reopened lock, so a second close left over from the Start button would show up
    // here.
    game.TapWhenReady("Opener");
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("Lock"));
}

TEST(Locks, RingDotsFollowTheirColoursAndAResetStopsThem) {
    LockBench game("LockRotateCircle");
    const auto placeOf = [&](const char* dot) { return game.Find(dot)->AnchoredPosition(); };
    // Both places are noted before anything turns, so the last check compares with where Part5
    // began, not where it is by then.
    const Vec2 first = placeOf("Part0"), sixth = placeOf("Part5");
    game.Tap("Key2");
    game.Tap("RootReset");
    game.Wait(1s);
    EXPECT_EQ(placeOf("Part0"), first);
    game.Tap("Key2");
    game.Play("0");
    EXPECT_EQ(placeOf("Part0"), sixth);
}

TEST(Locks, ABlockKeepsPaceWithThePointerInAnyWindowAndLandsOnWholeCells) {
    LockBench game("LockKlotskiBase");
    Screen::SetSize(kStageSize * 1.7f);
    game.Press("Part2");
    // The block starts at x -75, so 30 puts it at -45, between cells; the later 20 completes one
    // cell of 50 and ends at -25.
    game.MoveBy({30, 0}, 4);
    EXPECT_THAT(game.Look(), testing::EndsWith("-45,-50"));
    game.MoveBy({20, 0}, 4);
    game.Release();
    EXPECT_THAT(game.Look(), testing::EndsWith("-25,-50"));
    // The 12 upward ends a whole cell higher, from y -50 to 0, while the 90 sideways leaves x as
    // it was.
    game.Play("Part2>90,12");
    EXPECT_THAT(game.Look(), testing::EndsWith("-25,0"));
}

TEST(Locks, APieceGoesBackWhenItsCloseUpClosesUnderTheHand) {
    for (const char* family : {"LockRockerBase", "LockKlotskiBase", "LockHuaRongDaoGame", "LockHanoiTowerBase"}) {
        LockBench game(family);
        const std::string start = game.Look();
        const char* piece = game.TryFind("Lock/Part1") ? "Lock/Part1" : "Lock/Part0";
        game.Press(piece);
        game.MoveBy({0, -30}, 4);
        // Proves that the drag moved something; otherwise the comparison after reopening would
        // pass for a piece that never left.
        EXPECT_NE(game.Look(), start) << family;
        game.Get<LockBase>("Lock")->Btn_Close();
        game.Wait(1s);
        game.Release();
        game.TapWhenReady("Opener");
        game.Wait(1.1s);
        EXPECT_EQ(game.Look(), start) << family;
        EXPECT_TRUE(game.CanTap(piece)) << family;
    }
}

TEST(PuzzleRules, TheCrowdedBoardTakesFortyFiveMoves) {
    // AKKB / AKKB / ..cd / EfgH / EijH
    Rules::SlidingBoard start{{4, 5}, {{{1, 0}, {2, 2}}}};
    for (const Int2 cell : {Int2(0, 0), {3, 0}, {0, 3}, {3, 3}}) start.blocks.push_back({cell, {1, 2}});
    for (const Int2 cell : {Int2(2, 2), {3, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}) start.blocks.push_back({cell, {1, 1}});

    std::set<std::string> seen;
    std::vector<std::pair<Rules::SlidingBoard, int>> queue{{start, 0}};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copies the entry, because the emplace_back below may reallocate the queue and leave a
        // reference dangling.
        const auto [board, moves] = queue[next];
        // Entries leave the queue in order of move count, so the first board with the big block at
        // its goal gives the fewest one-step moves.
        if (board.blocks[0].cell == Int2(1, 3)) {
            EXPECT_EQ(moves, 45);
            return;
        }
        // Marks each block's corner cell with width plus height: 4 for the big block, 3 for a tall
        // one, 2 for a small one. The big block at 1,0 writes 4 at index 1. Blocks of one shape
        // are interchangeable in this key, which keeps the search small.
        std::string shapes(20, 0);
        for (const auto& block : board.blocks) shapes[block.cell.x + 4 * block.cell.y] = block.size.x + block.size.y;
        if (!seen.insert(shapes).second) continue;
        for (int block = 0; block < Count(board.blocks); ++block) {
            for (const Int2 direction : Rules::kDirections) {
                if (board.FreeRun(block, direction) > 0)
                    queue.emplace_back(board, moves + 1).first.blocks[block].cell += direction;
            }
        }
    }
    FAIL() << "no solution";
}

TEST(PuzzleRules, ATappedPieceTriesItsNeighboursInOrderAndNeverWraps) {
    std::vector<int> cells{0, 0, 0, 0, 1, 0, 0, 0, 0}, order;
    // Each cell found is marked -1, so the next call has to return the next choice, until none is
    // left.
    while (const std::optional<int> cell = Rules::FirstEmptyNeighbour(cells, 3, 4))
        cells[order.emplace_back(*cell)] = -1;
    EXPECT_THAT(order, ElementsAre(5, 3, 1, 0, 2, 7, 6, 8));
    // From cell 2, at the end of the first row, cell 3 is empty and next by index but lies in the
    // row below, at the far side.
    EXPECT_FALSE(Rules::FirstEmptyNeighbour(std::vector{0, 1, 2, 0, 3, 4}, 3, 2));
}

}  // namespace
}  // namespace Hollowmere
