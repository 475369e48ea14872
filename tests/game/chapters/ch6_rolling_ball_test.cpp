// The generator room's governor: a ball sent over three grids of bouncers, gates, transfers and keys.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/rolling_ball.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Step = BallGrid::Step;
using Piece = BallGrid::Piece;

// Tests a ball puzzle of three grids at two levels: the bare rules on a BallGrid, and the live
// lock with its pictures, taps, resets and skips. PiecesJson and Names write matching piece names
// into the scene that GovernorScene assembles, and the Governor fixture opens that scene before
// each of its tests. The lock tests tap cells, wait for rest, then compare Board with Deals, the
// layouts that a reset must bring back. Piece 0 of a grid is its origin, and a tap on that cell
// launches the ball.
template <std::size_t N>
std::string PiecesJson(int level, const std::array<Ch6Layouts::GovernorPiece, N>& pieces) {
    std::string json;
    for (std::size_t k = 0; k < N; ++k) {
        const Ch6Layouts::GovernorPiece& p = pieces[k];
        // Each piece opens with a comma because the text is pasted straight after the Ball entry
        // in the scene's list of children.
        json += fmt::format(R"(, {{"name": "L{}P{}", "size": 40, "Image": {{"touch": false}},
            "C6GBallInfo": {{"m_Index": {}, "m_Direction": {}, "m_BallType": {}, "m_MoveType": {}, "m_Rotate": {},
                "m_MaxRotate": {}, "m_MoveIndex": [{}]}}}})",
                            level, k, p.cell, p.direction, p.type, p.moving, p.rotate, p.maxRotate,
                            p.moving == BallGrid::Slides ? fmt::format("{}", fmt::join(p.moveCells, ", ")) : "");
    }
    return json;
}

// The count must be the size of the array given to PiecesJson for the same level, or the lock
// would list pieces that the scene lacks. Level 1 with two pieces gives L1P0 and L1P1.
std::string Names(int level, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) names.push_back(fmt::format(R"("L{}P{}")", level, k));
    return fmt::format("[{}]", fmt::join(names, ", "));
}

/// The plan's grids, or another first grid in their place.
template <std::size_t N = Ch6Layouts::kGovernor0.size()>
std::string GovernorScene(const std::array<Ch6Layouts::GovernorPiece, N>& first = Ch6Layouts::kGovernor0) {
    using namespace Ch6Layouts;
    // Cells are numbered row by row from cell 0 at (-120, 120), 60 apart: cell 5 is at (-120, 60)
    // and cell 24 at (120, -120). The second and third boards start with zero alpha, so that just
    // the first shows until it is cleared.
    return fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
    "C6GBallLock": {{"m_OpreationName": "C6GovernorLock", "m_Triggers": "Cell*", "m_Row": 5, "m_Column": 5,
        "m_BallInfo1": {}, "m_BallInfo2": {}, "m_BallInfo3": {}, "m_BallTrans": "Ball*", "m_LockImage": "Padlock*",
        "m_Customs": ["Board0", "Board1", "Board2"], "m_LockCount": [{}]}},
    "children": [
      {{"name": "Board0", "size": 300, "Image": {{"touch": false}}}},
      {{"name": "Board1", "size": 300, "Image": {{"color": "#ffffff00", "touch": false}}}},
      {{"name": "Board2", "size": 300, "Image": {{"color": "#ffffff00", "touch": false}}}},
      {{"name": "Cell", "size": 56, "pos": [-120, 120], "Image": {{}}, "Button": {{}},
        "grid": {{"count": 25, "columns": 5, "step": [60, -60]}}}},
      {{"name": "Padlock", "size": 30, "pos": [250, 100], "Image": {{"touch": false}},
        "grid": {{"count": 3, "step": [0, -40]}}}},
      {{"name": "Ball", "size": 30, "Image": {{"touch": false}}, "grid": {{"count": 3, "step": [0, 0]}}}}{}{}{}]}})",
                       Names(0, N), Names(1, kGovernor1.size()), Names(2, kGovernor2.size()),
                       fmt::join(kGovernorKeys, ", "), PiecesJson(0, first), PiecesJson(1, kGovernor1),
                       PiecesJson(2, kGovernor2));
}

class Governor : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(GovernorScene());
        lock = game.Get<C6GBallLock>("Lock");
        stage->Asked();
    }

    void Tap(int cell) { game.Tap(fmt::format("Lock/Cell{}", cell)); }
    // Call it after each tap: a tap sent while the ball or a piece still moves would not test what
    // the next step means to.
    void Settle() {
        game.WaitUntil(
            [&] {
                // A bumped ball leaves the lock busy until a reset, so a stopped board has to
                // count as rest too. Past the third grid Level is 3 and there is nothing more to
                // wait for. The ball's tween is asked about separately, because the board's state
                // does not tell whether the picture has arrived.
                return (!lock->IsMoving() || lock->Board().stopped || lock->Level() > 2) &&
                       !Tweens::IsTweening(game.Find(fmt::format("Lock/Ball{}", std::min(lock->Level(), 2))));
            },
            20s, "the grid at rest");
        game.Wait(0.1s);
    }
    // After the last grid clears, Level is 3 while the balls end at Ball2, so the index is held at
    // 2.
    Vec2 Ball() const { return game.Find(fmt::format("Lock/Ball{}", std::min(lock->Level(), 2)))->AnchoredPosition(); }
    /// Each piece stands on its cell at the angle of its turns, and a taken key is hidden.
    void ExpectPicturesAgree() const {
        for (const C6GBallInfo* piece : lock->Pieces()) {
            EXPECT_EQ(piece->GetNode()->AnchoredPosition(), lock->CellPosition(piece->m_Index))
                << piece->GetNode()->Name();
            // Whole turns are taken out before comparing: a picture at 270 agrees with an angle of
            // -90, since their difference of 360 leaves 0.
            EXPECT_NEAR(std::remainder(piece->GetNode()->Rotation() - piece->Angle(), 360.0f), 0, 0.01f)
                << piece->GetNode()->Name();
            // A taken key stays in the list of pieces with its type changed to BallTypeNull, so
            // its alpha must be 0 while the other pieces show fully.
            EXPECT_EQ(piece->Get<Image>()->Alpha(), piece->m_BallType == C6GBallInfo::BallTypeNull ? 0 : 1)
                << piece->GetNode()->Name();
        }
    }

    void ClearFirstGrid() {
        // Two turns bring the corner bouncer round to face the ball, then cell 20, the origin,
        // launches it.
        for (const int cell : {0, 0, 20}) {
            Tap(cell);
            Settle();
        }
        game.Wait(2.5s);
        ASSERT_EQ(lock->Level(), 1);
    }

    C6GBallLock* lock = nullptr;
};

TEST(GovernorRules, ARunStopsClearsOrJumpsAsItsPiecesSay) {
    using T = BallGrid;
    // The last step listed is the run's outcome. A case needs at least one, because the check
    // below reads steps.back().
    struct Case {
        const char* name;
        int width, height, keysWanted;
        std::vector<Piece> pieces;
        std::vector<std::pair<Step::Kind, int>> steps;  ///< each step's kind and cell
    };
    // Directions are 0 up, 1 down, 2 left and 3 right, so this ball sets off to the right from the
    // top left cell.
    const Piece origin{.type = T::Origin, .cell = 0, .direction = 3};
    // For a destination the direction is its open side, not the ball's heading: a ball rolling
    // right (3) enters by the left, so 2 clears and 3 bumps.
    const auto at = [](int type, int cell, int direction = 0) {
        return Piece{.type = type, .cell = cell, .direction = direction};
    };
    // Cells count along the rows, so their meaning depends on the width. In the grid of five by
    // two, transfer 7 is the third cell of the second row: the ball goes in at 1, comes out at 7
    // still heading right, and reaches 9 through 8.
    for (const Case& c : std::vector<Case>{
             {"no keys wanted: the open side takes it",
              3,
              1,
              0,
              {origin, at(T::Destination, 2, 2)},
              {{Step::Roll, 1}, {Step::Clear, 2}}},
             {"a key still wanted: it bumps",
              3,
              1,
              1,
              {origin, at(T::Destination, 2, 2)},
              {{Step::Roll, 1}, {Step::Bump, 2}}},
             {"the wrong side: it bumps",
              3,
              1,
              0,
              {origin, at(T::Destination, 2, 3)},
              {{Step::Roll, 1}, {Step::Bump, 2}}},
             {"a key taken before stops it in its cell",
              4,
              1,
              0,
              {origin, at(T::Null, 1), at(T::Destination, 3, 2)},
              {{Step::Into, 1}}},
             {"the edge stops it on the last cell",
              3,
              2,
              0,
              {origin, at(T::Destination, 5, 0)},
              {{Step::Roll, 1}, {Step::Roll, 2}, {Step::Stop, 2}}},
             {"a key is taken and it rolls on",
              4,
              1,
              1,
              {origin, at(T::Key, 1), at(T::Destination, 3, 2)},
              {{Step::Roll, 1}, {Step::Roll, 2}, {Step::Clear, 3}}},
             {"two transfers: on from the other once",
              5,
              2,
              0,
              {origin, at(T::Transfer, 1), at(T::Transfer, 7), at(T::Destination, 9, 2)},
              {{Step::Roll, 1}, {Step::Roll, 7}, {Step::Roll, 8}, {Step::Clear, 9}}},
             {"a lone transfer stops it inside",
              3,
              1,
              0,
              {origin, at(T::Transfer, 1), at(T::Destination, 2, 2)},
              {{Step::Into, 1}}},
             {"a block bumps it", 3, 1, 0, {origin, at(T::Obstacle, 1), at(T::Destination, 2, 2)}, {{Step::Bump, 1}}},
             {"a mirror turns it down",
              3,
              2,
              0,
              {origin, Piece{.type = T::Bounce2, .cell = 1}, at(T::Destination, 4, 0)},
              {{Step::Roll, 1}, {Step::Clear, 4}}},
             {"a gate across lets it through",
              3,
              1,
              0,
              {origin, at(T::Obstacle2, 1), at(T::Destination, 2, 2)},
              {{Step::Roll, 1}, {Step::Clear, 2}}},
             {"a gate upright bumps it",
              3,
              1,
              0,
              {origin, Piece{.type = T::Obstacle2, .cell = 1, .rotate = 1}, at(T::Destination, 2, 2)},
              {{Step::Bump, 1}}},
         }) {
        SCOPED_TRACE(c.name);
        BallGrid grid{.width = c.width, .height = c.height, .pieces = c.pieces, .keysWanted = c.keysWanted};
        std::vector<std::pair<Step::Kind, int>> steps;
        // Run changes the grid as well as listing its steps, so IsSolved has to be asked
        // afterwards, and each case builds its own grid.
        for (const Step& step : grid.Run()) steps.emplace_back(step.kind, step.cell);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(grid.IsSolved(), c.steps.back().first == Step::Clear);
    }
    // Four bouncers that send it round for ever: the run ends, unsolved.
    BallGrid ring{
        .width = 3,
        .height = 3,
        .pieces = {Piece{.type = T::Origin, .cell = 3, .direction = 0},
                   Piece{.type = T::Bounce, .cell = 0, .rotate = 2}, Piece{.type = T::Bounce, .cell = 2, .rotate = 3},
                   Piece{.type = T::Bounce, .cell = 8, .rotate = 1}, Piece{.type = T::Bounce, .cell = 6, .rotate = 0},
                   at(T::Destination, 4, 0)}};
    // Launched upwards from cell 3, the ball goes 0, 1, 2, 5, 8, 7, 6 and back to 3, round the
    // destination in the middle. Without a limit on such a loop, this call would never return.
    ring.Play(3);
    EXPECT_TRUE(ring.stopped);
}

TEST_F(Governor, EachPlannedGridCanBeClearedAndNoneStartsCleared) {
    const auto deals = lock->Deals();
    ASSERT_EQ(deals.size(), 3u);
    const int fewest[] = {3, 7, 6};  // the turns and slides of the plan's answer, and the launch
    for (int level = 0; level < 3; ++level) {
        const auto& [name, grid] = deals[level];
        Testing::ExpectProved(grid, name);
        EXPECT_EQ(Rules::Search(grid)->size(), fewest[level]) << name;
        // Every arrangement that turns and slides can reach, launched: one alone clears the grid.
        const int origin = grid.pieces[0].cell;
        // A breadth-first walk: order is the queue, and seen keeps an arrangement from being
        // queued twice, which also ends the walk when turns come full circle.
        std::set<BallGrid> seen{grid};
        std::vector<BallGrid> order{grid};
        int clearing = 0;
        // The queue grows inside the loop, so it is walked by index; push_back may move the
        // elements and would invalidate iterators.
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The launch is played on a copy, so the arrangement itself stays at rest for the
            // turns and slides tried next.
            BallGrid launched = order[i];
            launched.Play(origin);
            clearing += launched.IsSolved();
            for (const int cell : order[i].Moves()) {
                // Launching is left out of the walk because it ends the attempt; it was tried on
                // the copy above.
                if (cell == origin) continue;
                BallGrid next = order[i];
                next.Play(cell);
                if (seen.insert(next).second) order.push_back(next);
            }
        }
        EXPECT_EQ(clearing, 1) << name;
    }
}

TEST_F(Governor, TheThreeGridsPlayedInTurnOpenItOnceAndThenItsCellsDoNothing) {
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(lock->Level(), level);
        // The answer is searched from the lock's live board, so it also shows that the grid laid
        // out after a clear is playable by the same rules.
        const auto taps = Rules::Search(lock->Board());
        ASSERT_TRUE(taps);
        for (const int cell : *taps) {
            Tap(cell);
            Settle();
        }
        game.Wait(2.5s);
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Board{}", level))->Alpha(), 0);
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Padlock{}", level))->Alpha(), 0);
        if (level < 2) {
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Board{}", level + 1))->Alpha(), 1);
            EXPECT_EQ(Ball(), lock->CellPosition(lock->Board().pieces[0].cell)) << "the next ball waits on its origin";
        }
    }
    EXPECT_TRUE(game.IsDone("C6GovernorLock"));
    EXPECT_EQ(openings, 1);
    const int touches = lock->m_TouchNumber.m_TouchCount;
    // The handler is called directly, on the third grid's origin, so that the refusal is the
    // lock's own and not due to a tap that failed to reach the cell.
    lock->Btn_TriggerClick(Ch6Layouts::kGovernor2[0].cell);
    game.Wait(2s);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, touches);
    EXPECT_EQ(openings, 1);
}

TEST_F(Governor, ABumpStopsShortAndKeepsItBusyUntilTheResetPutsTheGridBack) {
    // Launched at once, the ball bumps into the unturned bouncer in the corner.
    Tap(20);
    Settle();
    EXPECT_TRUE(lock->Board().stopped);
    const Vec2 corner = lock->CellPosition(0), below = lock->CellPosition(5);
    // The ball stops 18 units from the corner's centre on the line to the cell below: with the
    // corner at (-120, 120), that is (-120, 102).
    EXPECT_NEAR(Length(Ball() - (corner + (below - corner) * (18 / Length(below - corner)))), 0, 0.01f);

    const int touches = lock->m_TouchNumber.m_TouchCount;
    Tap(0);
    Tap(20);
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, touches) << "taps on a stopped grid do not count";
    // Piece 1 is the corner bouncer; a turn of 0 shows that the tap on cell 0 was refused, not
    // merely left uncounted.
    EXPECT_EQ(lock->Pieces()[1]->m_Rotate, 0);

    lock->LockReset();
    game.Wait(0.6s);
    EXPECT_FALSE(lock->IsMoving());
    EXPECT_EQ(lock->Board(), lock->Deals()[0].second);
    EXPECT_EQ(Ball(), lock->CellPosition(20));
    ExpectPicturesAgree();
}

TEST_F(Governor, AKeyTakenOnAStoppedRunComesBackWithItsPadlockAtTheReset) {
    ClearFirstGrid();
    // The mirror and the gate turned, but not the bouncer: the ball takes the key and bumps into the bouncer.
    Tap(22);
    Settle();
    Tap(12);
    Settle();
    // The launch comes last, since a stopped run refuses further taps until the reset.
    Tap(24);
    Settle();
    EXPECT_TRUE(lock->Board().stopped);
    EXPECT_EQ(lock->Board().keysTaken, 1);
    game.Wait(1s);
    EXPECT_EQ(game.Get<Image>("Lock/Padlock1")->Alpha(), 0);
    // L1P3 is the second grid's key, its fourth piece counting from 0.
    EXPECT_EQ(game.Get<Image>("Lock/L1P3")->Alpha(), 0);
    ExpectPicturesAgree();

    lock->LockReset();
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board(), lock->Deals()[1].second);
    EXPECT_EQ(game.Get<Image>("Lock/Padlock1")->Alpha(), 1);
    EXPECT_EQ(Ball(), lock->CellPosition(24));
    ExpectPicturesAgree();
}

TEST_F(Governor, AResetDuringATurnARunOrASlideEndsItAndLeavesPictureAndStateInAgreement) {
    const BallGrid laidOut = lock->Deals()[0].second;
    Tap(0);  // the bouncer begins to turn
    game.Wait(0.1s);
    lock->LockReset();
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board(), laidOut);
    ExpectPicturesAgree();

    Tap(20);  // the ball sets off
    game.Wait(0.4s);
    // Makes sure that the reset really falls within the run; on a ball at rest the checks below
    // would prove nothing.
    ASSERT_TRUE(lock->IsMoving());
    lock->LockReset();
    // A longer wait than for the turn, so that a step still pending from the run would have time
    // to show.
    game.Wait(2s);
    EXPECT_EQ(lock->Board(), laidOut) << "no later step of the run changed the grid put back";
    EXPECT_EQ(Ball(), lock->CellPosition(20));
    ExpectPicturesAgree();
    Tap(0);
    game.Wait(0.5s);
    // One turn, not two: the turn cut short at the start of the test has left nothing behind.
    EXPECT_EQ(lock->Pieces()[1]->m_Rotate, 1) << "the grid takes taps again";

    // Clear the first grid, then reset while the second grid's block slides.
    lock->LockReset();
    game.Wait(0.5s);
    ClearFirstGrid();
    const BallGrid second = lock->Deals()[1].second;
    Tap(1);
    game.Wait(0.1s);
    lock->LockReset();
    game.Wait(0.6s);
    // The reset restores the grid being played; the first one, already cleared, does not come
    // back.
    EXPECT_EQ(lock->Board(), second);
    ExpectPicturesAgree();
}

TEST_F(Governor, ASkipDuringARunEndsItWithTheGridAsItStands) {
    Tap(20);
    game.Wait(0.4s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    // Taken straight after the skip, while the ball is between cells, so any further movement
    // shows up in the comparison.
    const Vec2 stopped = Ball();
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Ball(), stopped) << "no step of the run goes on";
    // A skip opens the lock without counting the grid as cleared, so Level stays where it was.
    EXPECT_EQ(lock->Level(), 0);
    ExpectPicturesAgree();
}

TEST_F(Governor, ASkipWhileAGridClearsLaysOutNoOtherGridAndGivesTouchBack) {
    for (const int cell : {0, 0}) {
        Tap(cell);
        Settle();
    }
    Tap(20);
    // Waits until the first board has begun to fade, so that the skip lands after the clear but
    // before the second grid is laid out.
    game.WaitUntil([&] { return game.Get<Image>("Lock/Board0")->Alpha() < 0.9f; }, 10s, "the grid fading");
    stage->Asked();
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Level(), 0);
    EXPECT_EQ(game.Get<Image>("Lock/Board1")->Alpha(), 0) << "the next grid stays hidden";
    const std::vector<std::string> asked = stage->Asked();
    // Exactly one: none would leave touch off, and two would mean that the interrupted clearing
    // gave it back as well as the skip.
    EXPECT_EQ(std::ranges::count(asked, std::string("touch on")), 1);
}

using KeylessGovernor = Testing::Chapter6Talk;

// Runs on the plain Chapter6Talk fixture because the set-up in Governor would already have opened
// the planned grids.
TEST_F(KeylessGovernor, TheDestinationBumpsTheBallFurtherShortWhileAKeyIsWanted) {
    // A first grid whose key is missing: the ball rolls up into the destination's open side all the same.
    constexpr std::array<Ch6Layouts::GovernorPiece, 2> keyless{{{1, 0, 20, 0, 0, 1, {}}, {2, 0, 0, 1, 0, 1, {}}}};
    OpenLock(GovernorScene(keyless));
    auto* lock = game.Get<C6GBallLock>("Lock");
    game.Tap("Lock/Cell20");
    game.Wait(3s);
    const Vec2 goal = lock->CellPosition(0), below = lock->CellPosition(5);
    // The wanted key keeps the ball 34 units from the destination's centre, at (-120, 86), where
    // the bouncer's bump leaves it at 18.
    EXPECT_NEAR(
        Length(game.Find("Lock/Ball0")->AnchoredPosition() - (goal + (below - goal) * (34 / Length(below - goal)))), 0,
        0.01f);
    EXPECT_TRUE(lock->Board().stopped);
    EXPECT_EQ(lock->Level(), 0);
}

}  // namespace
}  // namespace Hollowmere
