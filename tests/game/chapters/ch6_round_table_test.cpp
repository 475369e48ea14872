// The bedroom's round table: a token sent along tracks that the inner disc's quarter turns choose.

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/round_table.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

RoundTable Table(int stop, int turn = 0) {
    return {.tracks = Layouts::kRoundTableTracks, .stop = stop, .turn = turn};
}

TEST(RoundTableRules, AGoRunsFromEitherEndToTheOtherAndFromTheMiddleBackToTheStart) {
    struct Case {
        int stop, turn;
        std::vector<int> visits;
    };
    const Case cases[] = {
        {13, 0, {14, 15}},           // the first stop of its track: on to the end
        {15, 0, {24, 25, 26, 3}},    // the first track that lists it counts, across the groove
        {9, 0, {8, 7, 6, 5, 4, 3}},  // the last stop: back to the start
        {6, 0, {5, 4, 3}},           // the middle: back towards the start
        {25, 0, {24, 15}},           // in the groove as well
        {21, 1, {24, 25, 26, 9}},    // the groove turned a quarter
        {0, 0, {}},                  // on no track
        {21, 0, {}},                 // nor here until the disc is turned
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Table(test.stop, test.turn).Visits(), test.visits) << "stop " << test.stop << ", turn " << test.turn;
    }
    // Stop 23 of the unturned table runs on to the far end; turned, it runs back.
    RoundTable table{.tracks = {{{20, 23, 24, 25}}, {{20, 23, 24, 25}}, {}, {}}, .stop = 23};
    EXPECT_EQ(table.Visits(), (std::vector<int>{24, 25}));
    table.turn = 1;
    EXPECT_EQ(table.Visits(), (std::vector<int>{20}));
    // A move that runs over stop 10 does not end there.
    RoundTable over{.tracks = {{{9, 10, 11}}, {}, {}, {}}, .stop = 9};
    over.Play(RoundTable::kGo);
    EXPECT_FALSE(over.IsSolved());

    Testing::ExpectProved(Table(Layouts::kRoundTableStart), "the round table");
    // Stop 10 is reached, and no step leads from the groove to stop 0.
    for (int turn = 0; turn < RoundTable::kTurns; ++turn) {
        for (const std::vector<int>& track : Layouts::kRoundTableTracks[turn]) {
            for (int at = 1; at < std::ssize(track); ++at) {
                const bool isGroove = track[at - 1] >= RoundTable::kRingStops || track[at] >= RoundTable::kRingStops;
                EXPECT_FALSE(isGroove && (track[at - 1] == 0 || track[at] == 0)) << "turn " << turn;
            }
        }
    }
}

class RoundTableBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        std::string tables[RoundTable::kTurns];
        for (int turn = 0; turn < RoundTable::kTurns; ++turn) {
            for (const std::vector<int>& track : Layouts::kRoundTableTracks[turn])
                tables[turn] += fmt::format("{}[{}]", tables[turn].empty() ? "" : ", ", fmt::join(track, ", "));
        }
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [600, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6MBroundTableLock": {{ "m_OpreationName": "C6RoundTableLock", "m_PointerTrans": "Ring/Token",
                "m_MoveTrans": ["Ring/Stop*", "Disc/Stop*"], "m_OuterParent": "Ring", "m_InParent": "Disc",
                "m_ContraryKey": [{}], "m_ContraryKey1": [{}], "m_ContraryKey2": [{}], "m_ContraryKey3": [{}],
                "m_MoveIndex": {}, "m_Triggers": "Go" }},
            "children": [
              {{ "name": "Ring", "size": 10, "children": [
                {{ "name": "Stop", "size": 10, "grid": {{ "count": 24, "radius": 200 }} }},
                {{ "name": "Token", "size": 20, "Image": {{}} }} ] }},
              {{ "name": "Disc", "size": 10, "children": [
                {{ "name": "Stop", "size": 10, "pos": [-60, 0], "grid": {{ "count": 3, "from": 24, "step": [60, 0] }} }} ] }},
              {{ "name": "Go", "size": 50, "pos": [-250, -250], "Image": {{}}, "Button": {{}} }} ] }})",
                             tables[0], tables[1], tables[2], tables[3], Layouts::kRoundTableStart));
        lock = game.Get<RoundTableLock>("Lock");
    }
    using RoundTableLock = C6MBroundTableLock;
    void Go() {
        game.Tap("Lock/Go");
        game.WaitUntil([this] { return !lock->IsBusy(); }, 5s, "the token to stop");
    }
    void Turn() {
        lock->OnClickRotate();
        game.WaitUntil([this] { return !lock->IsBusy(); }, 5s, "the disc to stop");
    }
    /// The token stands on the stop that the lock has it on.
    void ExpectTokenOnItsStop() const {
        const int stop = lock->Board().stop;
        const Vec2 token = game.Find("Lock/Ring/Token")->CanvasPosition();
        const Node* mark =
            game.Find(fmt::format("Lock/{}/Stop{}", stop >= RoundTable::kRingStops ? "Disc" : "Ring", stop));
        EXPECT_LT(Distance(token, mark->CanvasPosition()), 1.f) << "stop " << stop;
    }

    RoundTableLock* lock = nullptr;
};

TEST_F(RoundTableBench, TheAnswerBringsTheTokenToStopTenAndOpensItOnce) {
    Go();
    ExpectTokenOnItsStop();
    Go();
    EXPECT_EQ(lock->Board().stop, 3);
    Turn();
    Go();
    EXPECT_EQ(openings, 0) << "on stop 9";
    Go();
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C6RoundTableLock"));
    ExpectTokenOnItsStop();
    // Solved, its buttons and its reset do nothing more.
    lock->Btn_TriggerClick(0);
    lock->OnClickRotate();
    lock->LockReset();
    game.Wait(1s);
    EXPECT_EQ(lock->Board().stop, RoundTable::kGoal);
    EXPECT_EQ(lock->Board().turn, 1);
    EXPECT_EQ(openings, 1);
}

TEST_F(RoundTableBench, AResetWaitsForTheMoveAndThenPutsTokenAndDiscBack) {
    Go();
    Go();
    Turn();
    game.Tap("Lock/Go");
    game.Wait(0.1s);
    lock->LockReset();
    lock->OnClickRotate();
    game.WaitUntil([this] { return !lock->IsBusy(); }, 5s, "the token to stop");
    EXPECT_EQ(lock->Board().stop, 9) << "the move ran on to its end";
    EXPECT_EQ(lock->Board().turn, 1);
    ExpectTokenOnItsStop();

    lock->LockReset();
    EXPECT_EQ(lock->Board().stop, Layouts::kRoundTableStart);
    EXPECT_EQ(lock->Board().turn, 0);
    EXPECT_EQ(game.Find("Lock/Disc")->Rotation(), 0.f);
    ExpectTokenOnItsStop();
    // Reset again, the token carried across the groove turns with the disc and is where the lock has it.
    Go();
    Go();
    EXPECT_EQ(lock->Board().stop, 3);
    ExpectTokenOnItsStop();
}

}  // namespace
}  // namespace Hollowmere
