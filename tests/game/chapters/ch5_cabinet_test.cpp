// The office cabinet's tray: the ball rolls over the tiles, each tile it leaves falls, and only the last may stay.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch5/cabinet.h"
#include "game/chapters/ch5/layouts.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch5Layouts;

// Builds the walk's starting state from the shipped layout. The ball starts on the cell that holds
// 1; the layout must have one, or the search would end past the last cell and the ball would stand
// off the board.
CabinetWalk Tray() {
    CabinetWalk tray{.cells = {kCabinet.begin(), kCabinet.end()}, .width = kCabinetWidth, .height = kCabinetHeight};
    tray.ball = static_cast<int>(std::ranges::find(tray.cells, 1) - tray.cells.begin());
    return tray;
}

// Walks that leave one tile, counted by trying every way.
int Walks(const CabinetWalk& tray) {
    // The count ends here for a full walk. A dead end has no moves, so the loop is skipped and it
    // adds 0. The recursion is finite because each roll drops the tile it leaves.
    if (tray.IsSolved()) return 1;
    int walks = 0;
    for (const int direction : tray.Moves()) {
        // Each direction is played on its own copy, so one branch does not use up the tiles of the
        // next.
        CabinetWalk next = tray;
        next.Play(direction);
        walks += Walks(next);
    }
    return walks;
}

// These numbers are shared by the rules, the arrows' names (`Arrow0` is up) and
// `Btn_TriggerClick`, so their order must match the game's.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
// The plan's walk over all twenty tiles.
constexpr int kWalk[] = {kUp, kUp, kRight, kRight, kDown,  kDown, kLeft, kDown, kRight, kRight,
                         kUp, kUp, kUp,    kRight, kRight, kDown, kDown, kLeft, kDown};

TEST(OfficeCabinetRules, TheTrayHasAWalkOverEveryTileAndTheEdgesAndHolesStopTheBall) {
    const CabinetWalk tray = Tray();
    EXPECT_EQ(tray.TilesLeft(), 20);
    Testing::ExpectProved(tray, "the office cabinet");
    EXPECT_EQ(Walks(tray), 17);
    CabinetWalk walked = tray;
    for (const int direction : kWalk) {
        // Checked before each of the nineteen rolls, so the tray counts as solved only after the
        // last. The path is 12, 6, 0, 1, 2, 8, 14, 13, 19, 20, 21, 15, 9, 3, 4, 5, 11, 17, 16, 22.
        ASSERT_FALSE(walked.IsSolved());
        walked.Play(direction);
    }
    EXPECT_TRUE(walked.IsSolved());
    EXPECT_EQ(walked.ball, 22);

    struct Case {
        int cell, direction, target;
    };
    // Cells are numbered six to a row, so up is -6 and right is +1, and -1 stands for a refused
    // roll. From 5 and 11 a step right would give 6 and 12, which hold tiles but lie in the next
    // row: the edge must stop it. From 12 down and 6 right the target is a hole, 18 and 7.
    for (const Case& c :
         {Case{12, kUp, 6}, Case{12, kLeft, -1}, Case{12, kDown, -1}, Case{0, kUp, -1}, Case{5, kRight, -1},
          Case{21, kDown, -1}, Case{11, kRight, -1}, Case{6, kRight, -1}, Case{17, kRight, -1}, Case{13, kDown, 19}}) {
        EXPECT_EQ(tray.Target(c.cell, c.direction), c.target) << "cell " << c.cell << " direction " << c.direction;
    }
}

// The doubled braces are literal ones for `fmt`. Tiles run in rows of six from (-150, 90), so cell
// 8 is at (-30, 30). The ball is given no place here: the lock has to put it on its tile.
std::string Cabinet() {
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M5OCabinetLock": {{"m_OpreationName": "C5OfficeCabinet", "m_MyKey": [{}], "m_ChunkImage": "Tile*",
            "m_BallTrans": "Ball", "m_Triggers": "Arrow*"}},
        "children": [
          {{"name": "Tile", "size": 50, "pos": [-150, 90], "Image": {{}},
            "grid": {{"count": 24, "columns": 6, "step": [60, -60]}}}},
          {{"name": "Ball", "size": 40, "Image": {{}}}},
          {{"name": "Arrow", "size": 40, "pos": [-90, -200], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 4, "columns": 4, "step": [60, 0]}}}}]}})",
                       fmt::join(kCabinet, ", "));
}

class OfficeCabinet : public Testing::Chapter5Talk {
protected:
    void SetUp() override {
        Chapter5Talk::SetUp();
        OpenLock(Cabinet());
        lock = game.Get<M5OCabinetLock>("Lock");
        // The result is dropped on purpose: it takes what was asked for while the close-up opened,
        // so that a test's list holds just its own sounds.
        stage->Asked();
    }

    // The default wait lets a roll finish, so the next tap is taken; a shorter one leaves the ball
    // on its way.
    void Roll(int direction, std::chrono::duration<float> wait = 0.35s) {
        game.Tap(fmt::format("Lock/Arrow{}", direction));
        game.Wait(wait);
    }
    /// The ball stands on its cell's tile, and only the cells with a tile show one.
    void ExpectPicturesAgree() const {
        const CabinetWalk board = lock->Board();
        EXPECT_EQ(game.Find("Lock/Ball")->LocalPosition(),
                  game.Find(fmt::format("Lock/Tile{}", board.ball))->LocalPosition());
        for (int cell = 0; cell < 24; ++cell) {
            // A cell below 0 has no tile, whether it was a hole from the start or its tile has
            // fallen.
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Tile{}", cell))->Alpha(), board.cells[cell] < 0 ? 0 : 1)
                << "tile " << cell;
        }
    }

    M5OCabinetLock* lock = nullptr;
};

TEST_F(OfficeCabinet, TheWalkOverEveryTileOpensItOnceAndARefusedRollOnlySoundsAnError) {
    // From the starting cell, 12, left is the tray's edge and down is the hole at 18. The ball
    // does not leave its tile, so the tile must not fall either.
    Roll(kLeft);
    Roll(kDown);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound Error", "sound Error"}));
    EXPECT_EQ(lock->Board(), Tray());
    for (const int direction : kWalk) Roll(direction);
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsDone("C5OfficeCabinet"));
    EXPECT_EQ(openings, 1);
    ExpectPicturesAgree();

    // Solved, its arrows take no touches, and a roll asked for all the same does nothing.
    const CabinetWalk solved = lock->Board();
    EXPECT_FALSE(game.CanTap("Lock/Arrow0"));
    lock->Btn_TriggerClick(kUp);
    game.Wait(0.5s);
    EXPECT_EQ(lock->Board(), solved);
    ExpectPicturesAgree();
}

TEST_F(OfficeCabinet, AResetDuringARollIsIgnoredAndOneAtRestPutsBackEveryTile) {
    Roll(kUp, 0.1s);
    ASSERT_TRUE(lock->IsMoving());
    lock->LockReset();
    game.Wait(0.6s);
    // The expected board is worked out by the rules alone, with the roll played once: a reset that
    // was obeyed would show the starting tray instead.
    CabinetWalk rolled = Tray();
    rolled.Play(kUp);
    EXPECT_EQ(lock->Board(), rolled);
    ExpectPicturesAgree();
    Roll(kUp, 0.4s);
    // The tile left is still falling when the board is put back.
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_EQ(lock->Board(), Tray());
    ExpectPicturesAgree();
}

TEST_F(OfficeCabinet, ASkipDuringARollLetsTheBallArriveAndDropsEveryTile) {
    Roll(kUp, 0.1s);
    // The skip flag is set before the lock is opened, while the ball is still between cells 12 and
    // 6.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Board().ball, 6);
    EXPECT_EQ(game.Find("Lock/Ball")->LocalPosition(), game.Find("Lock/Tile6")->LocalPosition());
    // Checked without the board's cells, since here even the tile under the ball must go, unlike
    // after a finished walk.
    for (int cell = 0; cell < 24; ++cell)
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Tile{}", cell))->Alpha(), 0) << "tile " << cell;
}

}  // namespace
}  // namespace Hollowmere
