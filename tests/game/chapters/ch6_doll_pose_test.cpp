// The doll in the penthouse window: parts shown, hidden and turned until she waves as the photograph shows.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch6/doll_pose.h"
#include "game/chapters/ch6/layouts.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Goes into Doll's text as an argument of fmt::format, which leaves an argument's braces alone, so
// they are not doubled here as they are there.
constexpr char kTurnButton[] = R"({"name": "Turn", "size": 40, "pos": [250, -200], "Image": {},
                                   "Button": {"onClick": "Lock.ChildMove"}})";

class DollBench : public Testing::Chapter6Bench {
protected:
    // Gives text alone and opens nothing, so that a test can put the doll in a plain close-up or
    // in a room that turns over.
    std::string Doll() const {
        return fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6PDollLock": {{ "m_OpreationName": "Doll", "m_Triggers": "Part*", "m_MyKey": [{}], "m_Key": [{}],
                "m_MaxKey": [{}] }},
            "children": [ {{ "name": "Part", "size": 60, "pos": [-200, 0], "Image": {{}}, "Button": {{}},
                            "grid": {{ "count": 4, "step": [120, 0] }} }}, {} ] }})",
                           fmt::join(Layouts::kDollStart, ", "), fmt::join(Layouts::kDollTarget, ", "),
                           fmt::join(Layouts::kDollStates, ", "), kTurnButton);
    }
    void Open() {
        OpenLock(Doll());
        lock = game.Get<C6PDollLock>("Lock");
    }
    // Parts 0 and 1 fade, parts 2 and 3 turn. The default wait covers a fade; a turn gets by with
    // 0.6 s, and a shorter wait leaves the part moving on purpose.
    void Tap(int part, Testing::Seconds wait = 1.1s) {
        game.Tap(fmt::format("Lock/Part{}", part));
        game.Wait(wait);
    }
    float Alpha(int part) const { return game.Get<Image>(fmt::format("Lock/Part{}", part))->Alpha(); }
    float Angle(int part) const { return game.Find(fmt::format("Lock/Part{}", part))->Rotation(); }
    /// Every part shows its state.
    void ExpectPictureAgrees() const {
        // Goes by the board's states and not by a count of taps, so it holds after a reset or a
        // skip too. A turned part leans 10 degrees the negative way for each state: state 3 stands
        // at -30.
        const DollPose pose = lock->Board();
        for (int part = 0; part < 2; ++part)
            EXPECT_FLOAT_EQ(Alpha(part), C6PDollLock::IsShown(part, pose.states[part]));
        for (int part = 2; part < 4; ++part) EXPECT_FLOAT_EQ(Angle(part), -10.f * pose.states[part]) << part;
    }

    C6PDollLock* lock = nullptr;
};

TEST_F(DollBench, ThePhotographsPoseIsReachedByItsTapsAndOpensOnceThoughTheLastTwoTapsBothEndOnIt) {
    Open();
    Testing::ExpectProved(lock->Board(), "the doll");
    EXPECT_FLOAT_EQ(Alpha(0), 0);
    EXPECT_FLOAT_EQ(Alpha(1), 1) << "the mask shows in state 0";
    Tap(1);
    EXPECT_FLOAT_EQ(Alpha(1), 0) << "and one tap hides it";
    for (int turn = 0; turn < 6; ++turn) Tap(3, 0.6s);
    EXPECT_EQ(lock->Board().states[3], 0) << "the forearm wraps from its last state";
    EXPECT_FLOAT_EQ(Angle(3), 0);
    // The parts start in state 0 and the forearm is back there, so a part needs as many taps as
    // the number of its target state.
    for (int turn = 0; turn < Layouts::kDollTarget[2]; ++turn) Tap(2, 0.6s);
    for (int turn = 0; turn < Layouts::kDollTarget[3]; ++turn) Tap(3, 0.6s);
    ExpectPictureAgrees();
    // Three parts now stand as in the photograph; the handkerchief is still hidden.
    EXPECT_FALSE(game.IsDone("Doll"));

    // The handkerchief goes up, then down and up again while it fades: both fades end on the pose.
    Tap(0, 0.2s);
    // The three taps take part 0 through states 1, 0 and 1, so the pose is met after the first and
    // again after the third.
    Tap(0, 0.2s);
    Tap(0, 0.2s);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Doll"));
    EXPECT_EQ(openings, 1);

    const std::vector<int> solved = lock->Board().states;
    lock->Btn_TouchTriggerClick(2);
    game.Wait(1s);
    EXPECT_EQ(lock->Board().states, solved) << "a posed doll moves no more";
    EXPECT_EQ(openings, 1);
}

TEST_F(DollBench, AResetMidTurnLeavesTheStartAndASkipMidTurnLeavesThePartOnItsState) {
    Open();
    Tap(2, 0.6s);
    Tap(2, 0.2s);
    Tap(0, 0.3s);
    // Part 2 is on its way to a second state and part 0 is fading. The long wait after the reset
    // gives a movement left running the time to carry a part off its start, which the checks would
    // then show.
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.2s);
    EXPECT_EQ(lock->Board().states, std::vector<int>(4, 0));
    ExpectPictureAgrees();

    Tap(2, 0.6s);
    Tap(0, 0.2s);
    // The fade of part 0 is under way when the skip comes, and must end on the state that the
    // board holds.
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Doll"));
    ExpectPictureAgrees();
    EXPECT_EQ(openings, 1);
}

TEST_F(DollBench, TheButtonSaysTheRoomCannotBeTurnedWhereItCannotAndTurnsItOverWhereItCan) {
    Open();
    game.Tap("Lock/Turn");
    game.Wait(1s);
    EXPECT_TRUE(Testing::IsTalking(game)) << "D6_606";
    Testing::ReadOn(game);

    game.Restart();
    // This room names a turn-over, which the plain close-up did not, so the same button now has
    // something to turn. `lock` was taken from the first scene and is not fetched again; from here
    // the test goes by node names.
    OpenRoom(R"("Image": {}, "MPanelBase": {"m_OperationName": "Penthouse", "m_OverturnBase": "TurnOver"})",
             R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Lock.Btn_Open"}},
                {"use": "common/turn_over"}, )" +
                 Doll());
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    game.Tap("Lock/Turn");
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("Lock"));
    EXPECT_TRUE(MPanelBase::Current()->IsHandstand());
    EXPECT_TRUE(Testing::IsTalking(game)) << "the chapter's first room turned over is answered";
    Testing::ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_107"));
}

}  // namespace
}  // namespace Hollowmere
