// The boot of the street: luggage packed into an outline, in a bench of its own and as it ships.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/chapters/ch2/tetromino_lock.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/game/chapters/ch2_boot_hands.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Four by four, to be covered by a bar along the bottom row and a square above its left end. Both start in the tray,
// the bar standing up.
constexpr char kBoot[] = R"({"name": "Lock", "size": [700, 500], "ComponentSkip": {}, "ComponentReset": {},
    "M2TetrisILock": { "m_OpreationName": "Solved", "m_SizeX": 4, "m_SizeY": 4, "m_GridSize": 50, "m_RPos": [50, 100],
        "m_AllItems": "Piece*", "minX": -330, "maxX": 300, "minY": -200, "maxY": 120,
        "minMoveX": 0, "maxMoveX": 300, "minMoveY": -120,
        "m_RotationImage": "Slot/Rotate", "m_RoateButtonColor": ["#e0894a", "#d9b07a"] },
    "children": [
      { "name": "Piece0", "M2TetrisItem": { "m_itemType": 6, "m_PosX": -6, "m_PosY": 3, "m_CompletePosX": 0,
          "m_CompletePosY": 3, "m_CompleteRoate": 1, "m_TetrisImage": "Cell*" },
        "children": [ { "name": "Cell", "size": 44, "Image": { "touch": true }, "grid": { "count": 4 } } ] },
      { "name": "Piece1", "M2TetrisItem": { "m_itemType": 7, "m_PosX": -3, "m_PosY": 4, "m_CompletePosX": 0,
          "m_CompletePosY": 2, "m_TetrisImage": "Cell*" },
        "children": [ { "name": "Cell", "size": 44, "Image": { "touch": true }, "grid": { "count": 4 } } ] },
      { "name": "Slot", "size": [100, 100], "pos": [280, -200], "RectMask": {}, "children": [
        { "name": "Rotate", "size": 80, "Image": {}, "Button": { "onClick": "RotateBlock" }, "children": [
          { "name": "icon", "size": 30, "Image": {} } ] } ] } ] })";

class BootBench : public RoomBench {
protected:
    void SetUp() override {
        OpenLock(kBoot);
        lock = game.Get<M2TetrisILock>("Lock");
    }
    M2TetrisItem& Piece(int index) { return *lock->m_AllItems[index]; }
    /// Drags the piece by its first cell so that its anchor lands `offset` units from that cell's place.
    void DropOn(int index, Int2 cell, Vec2 offset = Vec2(0)) {
        const Vec2 to = lock->CellPosition(cell) + offset - Piece(index).Position();
        game.DragBy(Piece(index).m_TetrisImage[0], game.Find("Lock")->ToCanvas().Vector(to));
        game.Wait(0.2s);
    }
    void Turn(int index) {
        if (!Piece(index).GetIsChoose()) game.Tap(Piece(index).m_TetrisImage[0]);
        game.Wait(0.4s);
        game.Tap("Lock/Slot/Rotate");
        game.Wait(0.1s);
    }
    Int2 CellOf(int index) { return Piece(index).Piece().cell; }

    M2TetrisILock* lock = nullptr;
};

TEST_F(BootBench, PackedItOpensOnceAndThenItsPiecesAndButtonDoNothing) {
    EXPECT_EQ(lock->m_Key, (std::vector<int>{4, 5, 8, 9, 12, 13, 14, 15})) << "the cells of the solution places";
    Turn(0);
    EXPECT_EQ(Piece(0).Piece().rotation, 1);
    EXPECT_EQ(CellOf(0), (Int2{-6, 3})) << "a turn in the tray leaves the piece where it lies";
    DropOn(0, {0, 3});
    DropOn(1, {0, 2}, {-23, 20});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);

    // Solved, a piece is neither dragged, nor chosen, nor turned.
    const Vec2 packed = Piece(1).Position();
    DropOn(1, {2, 1});
    EXPECT_EQ(Piece(1).Position(), packed);
    game.Tap(Piece(1).m_TetrisImage[0]);
    EXPECT_FALSE(Piece(1).GetIsChoose());
    Piece(0).SetCancelChoose(true);
    lock->RotateBlock();
    EXPECT_EQ(Piece(0).Piece().rotation, 1);
    EXPECT_TRUE(lock->Board().IsSolved());
    EXPECT_EQ(openings, 1);
}

// Pieces reach up and to the right of their anchor, so a drop on the bottom row is fine and one that would stick out
// at the top or the right goes back to where the piece last lay, never to the tray.
TEST_F(BootBench, ADropThatWouldStickOutAtTheTopOrRightGoesBackToItsLastPlace) {
    struct Case {
        Int2 cell;
        Vec2 offset;
        Int2 landsOn;
    };
    for (const Case& c : {Case{{3, 3}, Vec2(0), {3, 3}}, Case{{2, 2}, Vec2(0), {3, 3}}, Case{{1, 3}, {-23, 0}, {1, 3}},
                          Case{{0, 3}, {-24, 0}, {1, 3}}, Case{{1, 3}, {0, -23}, {1, 3}}}) {
        DropOn(0, c.cell, c.offset);
        EXPECT_EQ(CellOf(0), c.landsOn) << "dropped on " << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(Piece(0).Position(), lock->CellPosition(c.landsOn));
    }
    DropOn(0, {-6, 3});
    EXPECT_EQ(CellOf(0), (Int2{1, 3})) << "back in the tray";

    // Turned flat on column 1, it would reach past the right edge, and is pushed in.
    Turn(0);
    EXPECT_EQ(CellOf(0), (Int2{0, 3}));
    EXPECT_EQ(Piece(0).Position(), lock->CellPosition({0, 3}));
    DropOn(0, {1, 3});
    EXPECT_EQ(CellOf(0), (Int2{0, 3})) << "flat, it does not fit from column 1";
    EXPECT_FALSE(game.IsDone("Solved"));
}

// Every piece is used: the square alone, or laid over the bar, covers no solution.
TEST_F(BootBench, ItWantsEveryPieceAndAResetPutsThemAllBack) {
    DropOn(1, {0, 2});
    Turn(0);
    DropOn(0, {0, 2});
    EXPECT_EQ(lock->GetMyKey(), (std::vector<int>{4, 5, 8, 8, 9, 9, 10, 11}));
    game.Wait(1.5s);
    EXPECT_EQ(openings, 0);

    UIRoot::Instance().Btn_Reset();
    game.Wait(0.5s);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(Piece(index).Piece(),
                  (TetrominoBoard::Piece{Piece(index).m_itemType, 0, index ? Int2{-3, 4} : Int2{-6, 3}}));
        EXPECT_EQ(Piece(index).Position(), lock->CellPosition(CellOf(index)));
        EXPECT_FALSE(Piece(index).GetIsChoose());
    }
    EXPECT_EQ(game.Find("Lock/Slot/Rotate")->LocalPosition().x, -100) << "the rotate button is away";
}

TEST_F(BootBench, ASkipPacksTheBootAndSoDoesItsReload) {
    DropOn(1, {2, 1});
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    const auto packed = [this] { return lock->Board().Covered() == lock->m_Key; };
    EXPECT_TRUE(packed());
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    lock = game.Get<M2TetrisILock>("Lock");
    EXPECT_TRUE(packed());
    EXPECT_EQ(Piece(0).Position(), lock->CellPosition({0, 3}));
}

using BootData = RoomBench;

// A piece in the tray above row 3 would be pulled down by a turn, and the cells to cover are the solution's own.
TEST_F(BootData, APieceHighInTheTrayAndAKeyThatTheSolutionDoesNotMakeAreRefused) {
    std::string boot = kBoot;
    const std::string high = R"("m_PosY": 3)";
    boot.replace(boot.find(high), high.size(), R"("m_PosY": 2)");
    boot.replace(boot.find(R"("m_GridSize")"), 0, R"("m_Key": [0, 1, 2, 3, 4, 5, 6, 7], )");
    OpenLock(boot);
    EXPECT_TRUE(game.HasLogged("starts outside the grid but not in the tray"));
    EXPECT_TRUE(game.HasLogged("m_Key must be the cells that the pieces' solution places cover"));
    game.ClearLog();
}

// The boot as it ships: proved by the search, and packed by hand from what the search finds.
TEST(ShippedBoot, CanBePackedWithEveryPieceAndThenGivesTheCan) {
    GameHarness game{{.withFixtures = false}};
    game.PrepareSave("Hollowmere_Mission2", {{"M2P1Over", "1"}});
    game.OpenFixture(
        R"({"MissionBase": {"m_P1Panel": ["Street"]}, "children": [{"name": "Street", "stretch": true,
            "MPanelBase": {}, "children": [{"name": "Opener", "size": 50, "pos": [0, 100],
            "Button": {"onClick": "Boot.Btn_Open"}}, {"use": "chapters/ch2/part2/boot"}]}]})",
        2);
    game.Wait(1.5s);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    auto* boot = game.Get<M2TetrisILock>("Boot");
    const std::vector<BoardProof> proofs = FindBoard("M2TetrisILock")(*boot);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    EXPECT_EQ(boot->m_Key.size(), 4 * boot->m_AllItems.size()) << "every piece is needed";
    for (const M2TetrisItem* item : boot->m_AllItems) {
        EXPECT_LT(item->Piece().cell.x, 0) << item->GetNode()->Name() << " starts in the tray";
    }

    PackBoot(game, *boot, [&game](const Target& target) { game.Tap(target); });
    for (const M2TetrisItem* item : boot->m_AllItems) EXPECT_GE(item->Piece().cell.x, 0) << item->GetNode()->Name();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2BootLock"));
    EXPECT_FALSE(game.IsShown("Boot/Rotate"));
    game.TapWhenReady("Boot/Can");
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("GetQNW_2Street_Can"));
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Hollowmere
