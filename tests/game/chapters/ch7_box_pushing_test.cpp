// The pub's cellar: barrels pushed onto chalk marks over three stages of stored cellars.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/chapters/ch7/box_pushing.h"
#include "game/chapters/ch7/layouts.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// Tests the barrel-pushing puzzle at two levels: the bare rules on boards built in memory, then
// the playable lock in a small scene. The fixture optionally saves a stage, opens the scene, asks
// the lock's own board for a solution and taps it out arrow by arrow, after which the lock's
// state, its pictures and the saved stage are compared. These direction numbers are shared by the
// board's moves, the names of the arrow nodes and Btn_TriggerClick, so their order matters. Cells
// are numbered row by row, nine to a row: up takes 9 from the cell, right adds 1.
enum { kUp, kDown, kLeft, kRight };

TEST(CellarRules, EveryStoredCellarIsClearedInTheFewestStepsThePlanGives) {
    M7SokobanLock lock;
    const auto deals = lock.Deals();
    // The deals are indexed below side by side with kCellarShortest, so the two must agree in
    // length and order.
    ASSERT_EQ(Count(deals), kCellarMaps);
    for (int map = 0; map < kCellarMaps; ++map) {
        const auto& [name, board] = deals[map];
        for (const int cell : board.boxes) EXPECT_TRUE(board.IsFloor(cell)) << name << " barrel " << cell;
        for (const int cell : board.targets) EXPECT_TRUE(board.IsFloor(cell)) << name << " mark " << cell;
        EXPECT_TRUE(board.IsFloor(board.pusher)) << name;
        Testing::ExpectProved(board, name);
        // The search may come back empty, so this has to stop the test before the result is
        // dereferenced.
        const auto steps = board.Solve();
        ASSERT_TRUE(steps) << name;
        // Plain walking counts as well as pushing, as the search lists one direction for each step
        // of the pusher.
        EXPECT_EQ(Count(*steps), kCellarShortest[map]) << name;
    }
}

TEST(CellarRules, RowsDoNotWrapAndTwoBarrelsInARowStay) {
    // An open floor of nine by nine with the pusher at a row's end.
    const std::vector<int> open(BoxPushing::kCells, 1);
    struct Case {
        int pusher;
        std::vector<int> boxes;
        int direction;
        bool isAllowed;
    };
    // Cell 27 begins a row and 35 ends it, so left to 26 or right to 36 would wrap. From 34 the
    // pusher could reach 35, but its barrel would land on 36. Up from 13 would push the barrel at
    // 4 to -5, off the board, while up from 40 pushes 31 to 22 and is allowed.
    for (const Case& c : {Case{27, {}, kLeft, false}, Case{35, {}, kRight, false}, Case{4, {}, kUp, false},
                          Case{76, {}, kDown, false}, Case{27, {28}, kRight, true}, Case{27, {28, 29}, kRight, false},
                          Case{34, {35}, kRight, false}, Case{40, {31}, kUp, true}, Case{13, {4}, kUp, false}}) {
        SCOPED_TRACE(
            fmt::format("pusher {} barrels [{}] direction {}", c.pusher, fmt::join(c.boxes, ", "), c.direction));
        BoxPushing board = BoxPushing::FromMap(open, c.boxes, {0}, c.pusher);
        EXPECT_EQ(Has(board.Moves(), c.direction), c.isAllowed);
    }
    // A wall stops a push as the edge does.
    std::vector<int> walled = open;
    // The pusher at 28 would push the barrel from 29 onto this cell, which is well inside the
    // board, so only the wall can refuse the move.
    walled[30] = 0;
    EXPECT_FALSE(Has(BoxPushing::FromMap(walled, {29}, {0}, 28).Moves(), kRight));
    // The barrel at 50 is on its mark from the start, so this board also shows that one covered
    // mark is not enough. One push right takes 29 to 30 and completes it, and the moved barrel
    // keeps its place in the list.
    BoxPushing pushed = BoxPushing::FromMap(open, {29, 50}, {30, 50}, 28);
    EXPECT_FALSE(pushed.IsSolved());
    pushed.Play(kRight);
    EXPECT_EQ(pushed.pusher, 29);
    EXPECT_EQ(pushed.boxes, (std::vector<int>{30, 50}));
    EXPECT_TRUE(pushed.IsSolved());
}

// Cell c stands at x = -160 + 40 * (c % 9) and y = 160 - 40 * (c / 9), which puts cell 40 at the
// centre. Of the four map sprites, a is plain floor, b a mark, c a barrel off its mark and d a
// barrel on one. Barrels start inactive, and the lock shows as many as the cellar needs.
constexpr char kCellar[] = R"({"name": "Lock", "size": [700, 700], "ComponentSkip": {}, "ComponentReset": {},
    "M7SokobanLock": {"m_OpreationName": "C7CellarLock", "m_Triggers": "Arrow*", "m_MapImage": "Cell*",
        "m_BoxImage": "Barrel*", "m_DestinationImage": "Mark*", "m_Player": "Potman", "m_LibImage": "Curtain*",
        "m_MapSprite": ["marks/a", "marks/b", "marks/c", "marks/d"]},
    "children": [
      {"name": "Cell", "size": 40, "pos": [-160, 160], "Image": {"touch": false},
        "grid": {"count": 81, "columns": 9, "step": [40, -40]}},
      {"name": "Mark", "size": 30, "active": false, "Image": {"touch": false}, "grid": {"count": 6, "columns": 6}},
      {"name": "Barrel", "size": 36, "active": false, "Image": {"touch": false}, "grid": {"count": 6, "columns": 6}},
      {"name": "Potman", "size": 30, "Image": {"touch": false}},
      {"name": "Arrow", "size": 50, "pos": [-90, -300], "Image": {}, "Button": {},
        "grid": {"count": 4, "columns": 4, "step": [60, 0]}},
      {"name": "Curtain", "size": [200, 700], "pos": [-300, 0], "Image": {"touch": false},
        "grid": {"count": 2, "columns": 2, "step": [600, 0]}}]})";

// Plays the lock through its arrows and reads the result both from its state and from the scene's
// nodes.
class Cellar : public Testing::Chapter7Talk {
protected:
    // A negative stage leaves the save alone. Otherwise the stage is written before the scene
    // opens, because the lock takes its level from the save as it opens.
    void Open(int stage = -1) {
        if (stage >= 0) game.PrepareSave("Hollowmere_Mission7", {{"C7CellarLockm_Level", std::to_string(stage)}});
        OpenLock(kCellar);
        lock = game.Get<M7SokobanLock>("Lock");
        ASSERT_TRUE(lock);
    }

    // The default wait lets a step finish before the next tap; a shorter one leaves the lock busy
    // in the middle of the step.
    void Step(int direction, std::chrono::duration<float> wait = 0.35s) {
        game.Tap(fmt::format("Lock/Arrow{}", direction));
        game.Wait(wait);
    }
    /// Plays the search's way through the cellar as it stands.
    void Clear() {
        // The way is worked out once, from where the potman and the barrels stand now, so this
        // also serves a cellar that is partly played.
        const auto steps = lock->Board().Solve();
        ASSERT_TRUE(steps);
        for (const int direction : *steps) Step(direction);
    }
    /// Walks the search's way until a step pushes a barrel, and stops halfway through that step.
    void HalfwayThroughAPush() {
        const auto steps = lock->Board().Solve();
        ASSERT_TRUE(steps);
        for (const int direction : *steps) {
            // A step is a push exactly when the cell ahead of the potman holds a barrel, so this
            // looks before stepping.
            const int next = lock->Board().Next(lock->PlayerIndex(), direction);
            if (lock->Board().HasBox(next)) return Step(direction, 0.15s);
            Step(direction);
        }
        // This leaves only the helper, not the test that called it, so the callers assert that the
        // lock is busy before they go on.
        FAIL() << "no step pushes";
    }
    // Cells, barrels and the potman are all direct children of Lock, so their anchored positions
    // can be compared as they are.
    Vec2 At(const std::string& path) const { return game.Find("Lock/" + path)->AnchoredPosition(); }
    Vec2 CellAt(int cell) const { return At(fmt::format("Cell{}", cell)); }
    std::string SpriteOf(const std::string& path) const {
        return Engine::Split(game.Get<Image>("Lock/" + path)->GetSprite()->name, '/').back();
    }
    /// The pictures stand where the lock's state says.
    void ExpectPictureAgrees() const {
        EXPECT_EQ(At("Potman"), CellAt(lock->PlayerIndex()));
        for (int box = 0; box < Count(lock->Boxes()); ++box) {
            const int cell = lock->Boxes()[box];
            EXPECT_EQ(At(fmt::format("Barrel{}", box)), CellAt(cell)) << "barrel " << box;
            EXPECT_EQ(SpriteOf(fmt::format("Barrel{}", box)),
                      lock->Board().IsFloor(cell) && Has(lock->Board().targets, cell) ? "d" : "c")
                << "barrel " << box;
        }
    }

    M7SokobanLock* lock = nullptr;
};

TEST_F(Cellar, EachStageDrawsOneOfItsCellarsAndItsEndSavesTheNextWhileTheCurtainsClose) {
    Open();
    EXPECT_EQ(lock->Level(), 0);
    // Each stage draws from its own run of stored cellars: 0 to 2 here, 3 to 5 for the second
    // stage, and 6 upwards for the third.
    EXPECT_LT(lock->RandomLevel(), 3);
    const CellarStart& start = kCellarStarts[lock->RandomLevel()];
    EXPECT_EQ(lock->PlayerIndex(), start.potman);
    const auto rows = kCellarRows[lock->RandomLevel()];
    for (int cell = 0; cell < kCellarCells; ++cell) {
        // Cell 40, for example, is read from row 4, column 4. An x is no floor and its node is
        // hidden, an o is a mark.
        const char symbol = rows[cell / kCellarSide][cell % kCellarSide];
        const std::string path = fmt::format("Cell{}", cell);
        EXPECT_EQ(game.Find("Lock/" + path)->IsActive(), symbol != 'x') << path;
        if (symbol != 'x') {
            EXPECT_EQ(SpriteOf(path), symbol == 'o' ? "b" : "a") << path;
        }
    }
    for (int box = 0; box < kCellarMaxBarrels; ++box)
        EXPECT_EQ(game.Find(fmt::format("Lock/Barrel{}", box))->IsActive(), box < start.count) << box;
    ExpectPictureAgrees();

    Clear();
    // The next stage is already saved while the curtains still move, so leaving during the change
    // would not lose it.
    EXPECT_EQ(DataMgr::GetInt("C7CellarLockm_Level"), 1);
    EXPECT_FALSE(game.IsDone("C7CellarLock"));
    EXPECT_TRUE(lock->IsBusy()) << "the curtains are closing";
    // This tap falls in the middle of the change and has to be dropped; the potman standing on the
    // new cellar's start shows that below.
    game.Tap("Lock/Arrow0");
    // The curtains meet once, as the next cellar is laid, and open again.
    float nearest = M7SokobanLock::kCurtainOpen;
    // The curtains meet only briefly, so their position is sampled for 1.25 seconds and the
    // closest one kept. A sample can fall just beside the meeting, hence the tolerance of 2.
    for (int frame = 0; frame < 25; ++frame) {
        game.Wait(0.05s);
        nearest = std::min(nearest, At("Curtain1").x);
        EXPECT_FLOAT_EQ(At("Curtain0").x, -At("Curtain1").x);
    }
    EXPECT_NEAR(nearest, M7SokobanLock::kCurtainClosed, 2);
    EXPECT_FALSE(lock->IsBusy());
    EXPECT_EQ(At("Curtain0").x, -M7SokobanLock::kCurtainOpen);
    EXPECT_EQ(lock->Level(), 1);
    EXPECT_GE(lock->RandomLevel(), 3);
    EXPECT_LT(lock->RandomLevel(), 6);
    EXPECT_EQ(lock->PlayerIndex(), kCellarStarts[lock->RandomLevel()].potman) << "the step during the change is lost";
    ExpectPictureAgrees();
}

TEST_F(Cellar, TheThirdStageOpensItOnceWithoutSavingAFourthAndThenTakesNoSteps) {
    Open(2);
    EXPECT_GE(lock->RandomLevel(), 6);
    Clear();
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C7CellarLock"));
    EXPECT_EQ(openings, 1);
    // The save stays at the last stage, since there is no fourth one to resume in.
    EXPECT_EQ(DataMgr::GetInt("C7CellarLockm_Level"), 2);
    const int at = lock->PlayerIndex();
    // The lock is called directly, so its own refusal is tested and not merely buttons that no
    // longer take taps.
    for (int direction = 0; direction < 4; ++direction) lock->Btn_TriggerClick(direction);
    game.Wait(0.5s);
    EXPECT_EQ(lock->PlayerIndex(), at);
    EXPECT_EQ(openings, 1);
}

TEST_F(Cellar, AResetDuringAStepPutsTheStageStartBackAndTheStepNeverLands) {
    Open(1);
    const int start = lock->PlayerIndex();
    // Copied before the push, so that the comparison after the reset is with the old cells.
    const std::vector<int> barrels = lock->Boxes();
    HalfwayThroughAPush();
    ASSERT_TRUE(lock->IsBusy());
    lock->LockReset();
    // Longer than a whole step takes, so a landing left over from before the reset would show up
    // in the checks.
    game.Wait(0.5s);
    EXPECT_FALSE(lock->IsBusy());
    EXPECT_EQ(lock->Level(), 1) << "the stage stays";
    EXPECT_EQ(lock->PlayerIndex(), start);
    EXPECT_EQ(lock->Boxes(), barrels);
    ExpectPictureAgrees();
    // A step changes the potman's cell whichever legal direction is taken, so the first one will
    // do.
    Step(lock->Board().Moves().front());
    EXPECT_NE(lock->PlayerIndex(), start) << "steps are taken again";
}

TEST_F(Cellar, ASkipDuringAStepShowsEveryBarrelOnItsOwnMarkAndNothingMovesAfter) {
    Open(2);
    HalfwayThroughAPush();
    ASSERT_TRUE(lock->IsBusy());
    // The flag goes first, so that LockOpen already runs as a skip.
    lock->SetIsSkip(true);
    const std::vector<int> barrels = lock->Boxes();
    lock->LockOpen();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Boxes(), barrels) << "the push under way never lands";
    const CellarStart& start = kCellarStarts[lock->RandomLevel()];
    // A skip moves the pictures and leaves the barrels' state as it was, so ExpectPictureAgrees
    // does not apply here. Barrel n must stand on mark n of the stored start, not just on some
    // free mark.
    for (int box = 0; box < start.count; ++box) {
        EXPECT_EQ(At(fmt::format("Barrel{}", box)), CellAt(start.marks[box])) << box;
        EXPECT_EQ(SpriteOf(fmt::format("Barrel{}", box)), "d") << box;
    }
    EXPECT_FALSE(lock->IsBusy());
}

}  // namespace
}  // namespace Hollowmere
