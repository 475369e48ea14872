// The nursery's rocking horse: a knight's walk over the rug until every tile has been stood on.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/piece_tour.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Tests a knight's walk at two levels: PieceTour boards searched without a screen, and the lock on
// a laid-out rug, moved by taps. KnightMoves feeds the boards, the lock's m_MoveKey and the tests'
// own expectations, so one table decides what counts as a move throughout. Tiles are numbered row
// by row from 0. The lock chooses its own starting tile, so tests read ChooseIndex before the
// first tap and work out the other tiles from it.
constexpr int kTiles = kRugSide * kRugSide;

std::vector<std::vector<int>> KnightMoves(int side) {
    std::vector<std::vector<int>> moves(side * side);
    for (int cell = 0; cell < side * side; ++cell) {
        // Only the first entry names std::pair; the list's element type is deduced from it and the
        // others convert to that.
        for (const auto& [dr, dc] : {std::pair{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}) {
            const int row = cell / side + dr, column = cell % side + dc;
            // Row and column are checked apart because a bad column can still give a valid index:
            // on side 4, cell 3 moved by (1, 2) has column 5 and would come out as tile 9. Cell 0
            // keeps two moves, 6 and 9.
            if (row >= 0 && row < side && column >= 0 && column < side) moves[cell].push_back(row * side + column);
        }
    }
    return moves;
}

TEST(RockingHorseRules, AKnightCoversTheFourByFourRugFromEveryTileButNotTheThreeByThree) {
    // Tries each tile as the start, so the rug can be finished wherever the lock puts the horse.
    for (int start = 0; start < kTiles; ++start) {
        PieceTour rug{.visited = std::vector<int>(kTiles, 0), .moves = KnightMoves(kRugSide)};
        rug.Play(start);
        Testing::ExpectProved(rug, fmt::format("start {}", start));
    }
    // On three by three the middle square is out of every knight's reach.
    PieceTour small{.visited = std::vector<int>(9, 0), .moves = KnightMoves(3)};
    // KnightMoves(3)[4] is empty and no other list names 4, so a walk from the corner leaves that
    // cell unvisited.
    small.Play(0);
    EXPECT_FALSE(small.Solve());
}

std::string Rug() {
    std::vector<std::string> moves;
    for (const auto& next : KnightMoves(kRugSide)) moves.push_back(fmt::format("[{}]", fmt::join(next, ", ")));
    // The grid spells out 16 tiles in 4 columns, so it has to change together with kRugSide. The
    // lights and the horse have touch off because they lie over the tiles that are to be tapped.
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C6BChessLock": {{"m_OpreationName": "C6RockingHorseLock", "m_Triggers": "Tile*", "m_ChessTrans": "Horse",
            "m_MoveKey": [{}], "m_Key": [{}]}},
        "children": [
          {{"name": "Tile", "size": 50, "pos": [-90, 90], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 16, "columns": 4, "step": [60, -60]}},
            "children": [{{"name": "light", "size": 50, "active": false, "Image": {{"color": "#ffffff00", "touch": false}},
                "FadeAuto": {{"m_times": 0.5, "m_LoopType": "Yoyo"}}}}]}},
          {{"name": "Horse", "size": 40, "Image": {{"touch": false}}}}]}})",
                       fmt::join(moves, ", "), fmt::join(std::vector<int>(kTiles, 0), ", "));
}

class RockingHorse : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(Rug());
        lock = game.Get<C6BChessLock>("Lock");
        stage->Asked();
    }

    // The default wait outlasts a glide, so the horse has landed when Tap returns; tests pass 0.1s
    // to act while it is still moving.
    void Tap(int tile, std::chrono::duration<float> wait = 0.35s) {
        game.Tap(fmt::format("Lock/Tile{}", tile));
        game.Wait(wait);
    }
    // Horse and tiles are children of the same Lock, so their local positions can be compared
    // directly.
    Vec2 HorseAt() const { return game.Find("Lock/Horse")->LocalPosition(); }
    Vec2 TileAt(int tile) const { return game.Find(fmt::format("Lock/Tile{}", tile))->LocalPosition(); }
    // Asks whether the light is active, not how bright it is, since FadeAuto keeps changing its
    // alpha.
    bool IsLit(int tile) const { return game.Find(fmt::format("Lock/Tile{}/light", tile))->IsActive(); }

    C6BChessLock* lock = nullptr;
    const std::vector<std::vector<int>> knight = KnightMoves(kRugSide);
};

TEST_F(RockingHorse, TheHorseWalksToTilesAMoveAwayAndTheLastNewTileOpensItOnce) {
    const int start = lock->ChooseIndex();
    EXPECT_EQ(HorseAt(), TileAt(start));
    EXPECT_EQ(lock->m_Key[start], 1);
    for (int tile = 0; tile < kTiles; ++tile)
        EXPECT_EQ(IsLit(tile), tile == start || Has(knight[start], tile)) << "tile " << tile;

    // Out of reach: counted, and nothing more.
    const int far =
        static_cast<int>(std::ranges::find_if(std::views::iota(0, kTiles),
                                              [&](int tile) { return tile != start && !Has(knight[start], tile); }) -
                         std::views::iota(0, kTiles).begin());
    Tap(far);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 1);
    EXPECT_EQ(lock->ChooseIndex(), start);

    const int next = knight[start][0];
    Tap(next);
    EXPECT_EQ(lock->ChooseIndex(), next);
    EXPECT_EQ(HorseAt(), TileAt(next));
    // From start 0 the horse goes to 6, whose moves are 0, 8, 13 and 15. Tiles 0, 6, 8, 13 and 15
    // are then lit, and 9, in reach before, goes dark.
    for (int tile = 0; tile < kTiles; ++tile)
        EXPECT_EQ(IsLit(tile), lock->m_Key[tile] == 1 || Has(knight[next], tile)) << "tile " << tile;

    // Back and forth first, so the walk revisits, then the search's way over the rest.
    Tap(start);
    Tap(next);
    // The search runs on the live board, so it goes on from where the horse stands with the visits
    // made so far.
    const auto walk = lock->Board().Solve();
    ASSERT_TRUE(walk);
    for (const int tile : *walk) {
        // Checked before each tap, so an opening ahead of the last new tile fails here.
        EXPECT_FALSE(game.IsDone("C6RockingHorseLock"));
        Tap(tile);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6RockingHorseLock"));
    EXPECT_EQ(openings, 1);

    const int at = lock->ChooseIndex();
    lock->Btn_TriggerClick(knight[at][0]);
    game.Wait(0.5s);
    EXPECT_EQ(lock->ChooseIndex(), at) << "solved, it takes no more moves";
    EXPECT_EQ(openings, 1);
}

TEST_F(RockingHorse, ATapWhileTheHorseGlidesIsIgnoredAndAResetThenPutsItBackOnItsStart) {
    const int start = lock->ChooseIndex();
    const int next = knight[start][0];
    Tap(next, 0.1s);
    // Another tile a move from the start but not from where the horse is going.
    const auto other =
        std::ranges::find_if(knight[start], [&](int tile) { return tile != next && !Has(knight[next], tile); });
    // Guards the dereference below. From start 0 with next 6, the other tile is 9.
    ASSERT_NE(other, knight[start].end());
    Tap(*other, 0.1s);
    game.Wait(0.5s);
    EXPECT_EQ(lock->ChooseIndex(), next);
    EXPECT_EQ(lock->m_Key[*other], 0) << "no visit by a move the horse could not make";
    EXPECT_EQ(HorseAt(), TileAt(next));

    Tap(knight[next][0], 0.1s);
    // Makes sure the reset interrupts a glide; the wait after it is long enough for a late landing
    // to show.
    ASSERT_TRUE(lock->IsMoving());
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_FALSE(lock->IsMoving());
    EXPECT_EQ(lock->ChooseIndex(), start) << "the start drawn at set-up";
    EXPECT_EQ(HorseAt(), TileAt(start));
    std::vector<int> visits(kTiles, 0);
    visits[start] = 1;
    EXPECT_EQ(lock->m_Key, visits) << "the glide cut short marks nothing";
    Tap(next);
    EXPECT_EQ(lock->ChooseIndex(), next) << "it moves again after the reset";
}

TEST_F(RockingHorse, ASkipLightsEveryTileAMoveLeadsTo) {
    // The flag is set before LockOpen, so that the opening already runs as a skip.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int tile = 0; tile < kTiles; ++tile) EXPECT_TRUE(IsLit(tile)) << "tile " << tile;
}

}  // namespace
}  // namespace Hollowmere
