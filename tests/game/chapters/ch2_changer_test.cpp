// The cafe's token changer and the back-room door's bolts, each in a bench of its own: a room with a button that opens
// the close-up.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/chapters/ch2/bolt_lock.h"
#include "game/chapters/ch2/token_changer.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Two figure-eights of six places, read row by row; each ring is a square of four, turning clockwise, and the two
// squares of an eight share its middle column. The start is the sorted tokens turned by rings 0 2 2 0 2 1 3 3 1 1.
std::string Changer(bool isRight = true) {
    // The token names and their number texts are built in place order, so index 7 in either list
    // belongs to place 7.
    std::vector<std::string> tokens, texts;
    for (int place = 0; place < 12; ++place) {
        tokens.push_back(fmt::format(R"("Token{}")", place));
        texts.push_back(fmt::format(R"("Token{}/Number")", place));
    }
    // Turns places into a JSON list of token names in the order given: {3, 0, 1, 4} becomes
    // ["Token3", "Token0", "Token1", "Token4"]. The order matters, as a token moves on to the next
    // place in its ring and the last goes to the first.
    const auto ring = [](std::initializer_list<int> places) {
        std::vector<std::string> names;
        for (const int place : places) names.push_back(fmt::format(R"("Token{}")", place));
        return fmt::format("[{}]", fmt::join(names, ", "));
    };
    // Doubled braces come out as single ones, and the single pairs take the arguments in order.
    // Button RingN turns the ring of Puzzle(N+1)ID: Ring0 and Ring2 are the left and right squares
    // of the first eight, Ring1 and Ring3 those of the second.
    return fmt::format(
        R"({{"name": "Lock", "size": [700, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M2_1_RotatePuzzle": {{ "m_OpreationName": "Solved", "IsRight": {}, "m_Triggers": "Ring*",
            "m_MyKey": [5, 6, 4, 3, 1, 2, 9, 11, 8, 12, 10, 7], "m_Key": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
            "Puzzle": [{}], "m_KeyText": [{}],
            "Puzzle1ID": [3, 0, 1, 4], "Puzzle2ID": [9, 6, 7, 10], "Puzzle3ID": [4, 1, 2, 5], "Puzzle4ID": [10, 7, 8, 11],
            "Puzzle1Rect": {}, "Puzzle2Rect": {}, "Puzzle3Rect": {}, "Puzzle4Rect": {} }},
        "children": [
          {{ "name": "Token", "size": 50, "pos": [-290, 80], "Image": {{}}, "grid": {{ "count": 6, "columns": 3, "step": [80, -80] }},
             "children": [ {{ "name": "Number", "size": 40, "Text": {{ "text": "0" }} }} ] }},
          {{ "name": "Token", "size": 50, "pos": [50, 80], "Image": {{}}, "grid": {{ "count": 6, "from": 6, "columns": 3, "step": [80, -80] }},
             "children": [ {{ "name": "Number", "size": 40, "Text": {{ "text": "0" }} }} ] }},
          {{ "name": "Ring0", "size": 30, "pos": [-250, 40], "Image": {{}}, "Button": {{}} }},
          {{ "name": "Ring1", "size": 30, "pos": [90, 40], "Image": {{}}, "Button": {{}} }},
          {{ "name": "Ring2", "size": 30, "pos": [-170, 40], "Image": {{}}, "Button": {{}} }},
          {{ "name": "Ring3", "size": 30, "pos": [170, 40], "Image": {{}}, "Button": {{}} }} ] }})",
        isRight, fmt::join(tokens, ", "), fmt::join(texts, ", "), ring({3, 0, 1, 4}), ring({9, 6, 7, 10}),
        ring({4, 1, 2, 5}), ring({10, 7, 8, 11}));
}

// The same numbers as m_MyKey in the layout; the two have to be changed together.
const std::vector<int> kStart = {5, 6, 4, 3, 1, 2, 9, 11, 8, 12, 10, 7};

// Keeps the places as they were laid out, so that a test can tell a token's resting place from the
// number it carries.
class ChangerBench : public RoomBench {
protected:
    // `places` is recorded before any ring turns, and is added to, not replaced. A test that opens
    // the bench twice has to clear it in between.
    void Open(bool isRight = true) {
        OpenLock(Changer(isRight));
        lock = game.Get<M2_1_RotatePuzzle>("Lock");
        for (int place = 0; place < 12; ++place)
            places.push_back(game.Find(fmt::format("Lock/Token{}", place))->AnchoredPosition());
    }
    /// Each place's token stands on it, showing the number that the lock has there.
    void ExpectShownAsHeld(const std::vector<int>& numbers) {
        // Three things must agree: the numbers the lock holds, the token it counts at each place,
        // and what that token shows and where it stands. A turn that moved only the picture or
        // only the number would fail here.
        EXPECT_EQ(lock->Numbers(), numbers);
        const auto tokens = lock->Tokens();
        for (int place = 0; place < 12; ++place) {
            EXPECT_EQ(tokens[place]->AnchoredPosition(), places[place]) << "place " << place;
            EXPECT_EQ(tokens[place]->Find("Number")->Get<Text>()->GetText(), std::to_string(numbers[place]))
                << "place " << place;
        }
    }
    std::vector<int> Sorted() const { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

    // Points into the open layout, so it is fetched again after a reload.
    M2_1_RotatePuzzle* lock = nullptr;
    std::vector<Vec2> places;
};

TEST_F(ChangerBench, EitherWayRoundTheTokensCarryTheirNumbersAndSortedTheyOpenItOnce) {
    for (const bool isRight : {true, false}) {
        SCOPED_TRACE(isRight ? "forward" : "backward");
        // Count and places are both left over from the pass before, and the checks below compare
        // with a fresh start.
        openings = 0;
        places.clear();
        Open(isRight);
        ExpectShownAsHeld(kStart);
        // The taps come from the search on the lock's own board, so the same test serves both
        // directions without a list of taps for each.
        const auto taps = Rules::Solve(lock->Board());
        ASSERT_TRUE(taps);
        // Quicker than a turn takes: each tap finds the last one's tokens still going round.
        for (const int ring : *taps) {
            game.Tap(fmt::format("Lock/Ring{}", ring));
            game.Wait(0.2s);
        }
        game.Wait(1.2s);
        EXPECT_TRUE(game.IsDone("Solved"));
        EXPECT_EQ(openings, 1);
        ExpectShownAsHeld(Sorted());

        // Solved, its buttons turn nothing.
        game.Get<Button>("Lock/Ring0")->onClick.Invoke();
        // The handler is called directly as well, past the button, so the lock itself has to
        // refuse a turn once it is solved.
        lock->Btn_TriggerClick(2);
        game.Wait(0.5s);
        EXPECT_EQ(openings, 1);
        ExpectShownAsHeld(Sorted());
        // Clears the saved "Solved", so that the next pass finds the puzzle at its start again.
        game.PrepareSave("Hollowmere_Mission1", {});
    }
}

TEST_F(ChangerBench, AResetMidTurnPutsEveryTokenBackWithItsNumber) {
    Open();
    game.Tap("Lock/Ring0");
    // Rings 0 and 2 share places 1 and 4, so the second turn takes up tokens that the first is
    // still moving. The reset then comes a tenth of a second in.
    game.Tap("Lock/Ring2");
    game.Wait(0.1s);
    UIRoot::Instance().Btn_Reset();
    // Time enough for a turn left running to finish, which would show as a token off its place.
    game.Wait(0.6s);
    ExpectShownAsHeld(kStart);
    // And it plays on from there.
    game.Tap("Lock/Ring2");
    game.Wait(0.5s);
    // Ring 2 sends place 4 to 1, 1 to 2, 2 to 5 and 5 to 4. With 1, 6, 4 and 2 there at the start,
    // places 1, 2, 5 and 4 end up with 1, 6, 4 and 2, and the first eight reads 5 1 6 3 2 4.
    std::vector<int> turned = kStart;
    for (auto [from, to] : std::initializer_list<std::pair<int, int>>{{4, 1}, {1, 2}, {2, 5}, {5, 4}})
        turned[to] = kStart[from];
    ExpectShownAsHeld(turned);
}

TEST_F(ChangerBench, APaidSkipMidTurnSortsTheTokensAndOpensItOnce) {
    Open();
    game.Tap("Lock/Ring1");
    game.Wait(0.1s);
    // The skip is marked before the lock is opened, while ring 1 is still turning. The second
    // LockOpen must not count as a second opening.
    lock->SetIsSkip(true);
    lock->LockOpen();
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    ExpectShownAsHeld(Sorted());
    // And so it is found when the chapter is next opened.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    lock = game.Get<M2_1_RotatePuzzle>("Lock");
    ExpectShownAsHeld(Sorted());
}

// Six bolts top to bottom, each sliding 80 to the left to draw, and 12 when it is held.
constexpr char kBolts[] = R"({"name": "Lock", "size": [600, 440], "ComponentSkip": {}, "ComponentReset": {},
    "M2BoltLock": { "m_OpreationName": "Solved", "m_Triggers": "Bolt*", "m_boltImage": "Bolt*",
        "m_MovePoint": [[-80, 150], [-80, 90], [-80, 30], [-80, -30], [-80, -90], [-80, -150]],
        "m_FailMovePoint": [[-12, 150], [-12, 90], [-12, 30], [-12, -30], [-12, -90], [-12, -150]] },
    "children": [ { "name": "Bolt", "size": [120, 40], "pos": [0, 150], "Image": {}, "Button": {},
                    "grid": { "count": 6, "step": [0, -60] } } ] })";

// Opens the bolts before each test. A bolt's x tells its state: 0 is in, -80 is drawn, and
// anything between is on the move.
class BoltBench : public RoomBench {
protected:
    void SetUp() override {
        OpenLock(kBolts);
        lock = game.Get<M2BoltLock>("Lock");
    }
    // The taps follow one another with no wait, so later bolts are tapped while earlier ones are
    // still sliding. Tests that need them at rest wait for themselves.
    void Pull(std::initializer_list<int> bolts) {
        for (const int bolt : bolts) game.Tap(fmt::format("Lock/Bolt{}", bolt));
    }
    float X(int bolt) { return game.Find(fmt::format("Lock/Bolt{}", bolt))->AnchoredPosition().x; }

    M2BoltLock* lock = nullptr;
};

TEST_F(BoltBench, TheLastBoltOpensTheDoorOnceItIsOutAndAnOpenDoorIgnoresThem) {
    // Each of the six bolts has to be drawn once, so no solution can be shorter than six taps.
    EXPECT_EQ(Rules::Solve(lock->Board())->size(), 6u);
    Pull({1, 0, 2, 4, 3});
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsDone("Solved"));
    Pull({5});
    // The last bolt counts as drawn before it has finished moving, but the door must wait for the
    // slide. It is still closed half a second in, and open by 1.2 seconds.
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsDone("Solved")) << "still sliding";
    game.Wait(0.7s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int bolt = 0; bolt < 6; ++bolt) EXPECT_EQ(X(bolt), -80);
    // Called past the buttons, on the last bolt and on an earlier one: neither may open the door
    // again or move a bolt.
    lock->Btn_TouchTriggerClick(5);
    lock->Btn_TouchTriggerClick(3);
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(X(3), -80);
}

TEST_F(BoltBench, AHeldBoltBangsAndSaysSoAndADrawnOneStaysOut) {
    // Bolt 4 slides out, but bolt 3 is still held by another, so it only knocks against its catch.
    Pull({4, 3});
    game.Wait(0.3s);
    // Caught on the way, between rest at 0 and the knock's full reach of -12. By 1.1 seconds it is
    // back at 0.
    EXPECT_LT(X(3), 0) << "it bangs against the catch";
    EXPECT_GT(X(3), -12);
    game.Wait(0.8s);
    EXPECT_EQ(X(3), 0);
    EXPECT_NE(game.TopText().find("another holds it"), std::string::npos) << game.TopText();
    // A knock leaves the board as it was, or the bolts that depend on this one would be let go too
    // early.
    EXPECT_FALSE(lock->Board().drawn[3]);
    Pull({4});
    game.Wait(1.1s);
    EXPECT_EQ(X(4), -80);
    // Tapped mid-bang, it slides out from where it rests once its other catch is drawn, sliding or not.
    Pull({3, 1, 0, 2, 3});
    game.Wait(1.2s);
    EXPECT_EQ(X(3), -80);
    EXPECT_TRUE(lock->Board().drawn[3]);
}

TEST_F(BoltBench, AResetWhileTheLastBoltSlidesKeepsTheDoorShut) {
    Pull({1, 0, 2, 4, 3});
    game.Wait(1.2s);
    Pull({5});
    game.Wait(0.5s);
    // The reset comes in the half second when the last bolt is drawn on the board but the door is
    // not yet open. The opening that was on its way must be dropped with it.
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsDone("Solved"));
    for (int bolt = 0; bolt < 6; ++bolt) EXPECT_EQ(X(bolt), 0) << "bolt " << bolt;
    // The board is compared as well as the picture, since bolts that merely looked shut could
    // still count as drawn.
    EXPECT_EQ(lock->Board(), BoltBoard{});
    // Another order that works, starting from bolt 4. Bolts 3 and 5 are tapped again while things
    // still move, and one opening must come of it all the same.
    Pull({4, 1, 0, 2, 3, 5});
    game.Wait(0.3s);
    Pull({3, 5});
    game.Wait(2.5s);
    EXPECT_EQ(openings, 1);
}

using HeldDoorBench = RoomBench;

TEST_F(HeldDoorBench, ALastBoltDrawnBeforeTheDoorMayOpenGoesBackInAndCanBeDrawnAgain) {
    std::string bolts = kBolts;
    // Replacing no characters inserts the text, so the door gets a condition just before
    // "m_Triggers" and the rest of the layout stays as it is. This test opens the bench itself, as
    // BoltBench would have opened the plain layout already.
    bolts.replace(bolts.find(R"("m_Triggers")"), 0, R"("m_completeLastOpreationNameComplete": "Heard", )");
    OpenLock(bolts);
    const auto pull = [this](std::initializer_list<int> bolts) {
        for (const int bolt : bolts) game.Tap(fmt::format("Lock/Bolt{}", bolt));
        // Long enough for the last bolt to slide out and, while the door may not open, back in
        // again.
        game.Wait(2.2s);
    };
    pull({1, 0, 2, 4, 3, 5});
    EXPECT_FALSE(game.IsDone("Solved"));
    EXPECT_EQ(game.Find("Lock/Bolt5")->AnchoredPosition().x, 0);
    // The bolt is put back on the board too. If it still counted as drawn, there would be no last
    // tap left to open the door with.
    EXPECT_FALSE(game.Get<M2BoltLock>("Lock")->Board().drawn[5]);
    DataMgr::SaveDo("Heard");
    // One tap is enough, which shows that the other five stayed drawn.
    pull({5});
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(BoltBench, ASkipMidSlideDrawsEveryBoltAndThenOpens) {
    Pull({1});
    game.Wait(0.3s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    lock->LockOpen();
    // Input is held while the skip draws the bolts, and has to be given back once the door is
    // open.
    EXPECT_TRUE(game.IsInputBlocked());
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsDone("Solved"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.IsInputBlocked());
    for (int bolt = 0; bolt < 6; ++bolt) EXPECT_EQ(X(bolt), -80) << "bolt " << bolt;
    // The skipped bolts must be found drawn from the save as well, with no slide to put them
    // there.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    for (int bolt = 0; bolt < 6; ++bolt) EXPECT_EQ(X(bolt), -80) << "bolt " << bolt << ", reopened";
}

using CafeBench = RoomBench;

// The close-ups as the cafe has them, each opened by a button of a bare room.
TEST_F(CafeBench, AsShippedBothStartUnsolvedAndTheirSearchOpensThemByTheirTriggers) {
    game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
    // The small Cybercafe at the end holds just the door's two faces, closed and open, under the
    // names they have in the cafe. The open one starts hidden.
    game.OpenFixture(
        R"({"MissionBase": {}, "children": [{"name": "Room", "stretch": true, "MPanelBase": {}, "children": [
        {"name": "ToChanger", "size": 50, "pos": [0, 100], "Button": {"onClick": "TokenChanger.Btn_Open"}},
        {"name": "ToBolts", "size": 50, "pos": [100, 100], "Button": {"onClick": "BackRoomBolts.Btn_Open"}},
        {"use": "chapters/ch2/part1/changer"}, {"use": "chapters/ch2/part1/bolts"}]},
        {"name": "Cybercafe", "children": [{"name": "BackDoor"}, {"name": "BackDoorOpen", "active": false}]}]})",
        2);
    struct Case {
        const char *opener, *lock, *key;
    };
    for (const Case& c :
         {Case{"ToChanger", "TokenChanger", "C2ChangerLock"}, Case{"ToBolts", "BackRoomBolts", "C2BoltLock"}}) {
        SCOPED_TRACE(c.lock);
        game.TapWhenReady(c.opener);
        game.Wait(1.2s);
        const auto* lock = game.Get<LockBase>(c.lock);
        // The search is looked up by the lock's type name and run on the lock as it shipped. Each
        // board must start unsolved and have a way to its solution.
        for (const BoardProof& proof : FindBoard(lock->TypeName())(*lock)) {
            EXPECT_FALSE(proof.isSolvedAtStart);
            EXPECT_TRUE(proof.moves);
        }
        const auto taps = FindBoardTaps(lock->TypeName())(*lock);
        ASSERT_TRUE(taps);
        // The search answers with indices into m_Triggers, so the taps also prove that the
        // triggers are listed in the order the board expects.
        for (const int trigger : *taps) {
            game.Tap(lock->m_Triggers[trigger]);
            game.Wait(0.3s);
        }
        game.Wait(1.5s);
        EXPECT_TRUE(game.IsDone(c.key));
        // The changer stays open on its tray; the door closes behind its bolts.
        if (game.IsShown("TokenChanger/Key")) {
            // Taking the key is what the last check of the test rests on. The close-up is then
            // closed by hand, so that the room's next opener can be reached.
            game.Tap("TokenChanger/Key");
            game.Get<LockBase>(c.lock)->Btn_Close();
        }
        game.Wait(1.5s);
    }
    EXPECT_TRUE(game.IsDone("GetQNW_2Coffeenet_LockerKey"));
}

}  // namespace
}  // namespace Hollowmere
