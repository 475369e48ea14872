// Her bedroom as it ships, under chapter 6's root, and her pocket watch from the living room's mantel, with stand-ins
// for the nursery and the living room.

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/pocket_watch.h"
#include "game/chapters/ch6/round_table.h"
#include "game/chapters/ch6/wall_safe.h"
#include "game/data/language_manager.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch6Layouts;

class BedroomRoom : public Chapter6Bench {
protected:
    /// Opens the chapter in `room`, with `keys` in its save, and reads the room's first words.
    void Enter(std::string_view room, const GameHarness::Values& keys = {}) {
        GameHarness::Values save = keys;
        save.emplace_back("ExitPanelName6", room);
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission6", save);
        game.OpenFixture(R"({"Mission6": {}, "children": [
            {"use": "chapters/ch6/part1/bedroom"}, {"use": "chapters/ch6/part1/pocket_watch"},
            {"name": "C6Bedroom", "stretch": true, "MPanelBase": {"m_OperationName": "C6Bedroom"}},
            {"name": "C6LivingRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C6LivingRoom"}, "children": [
              {"name": "Mantel", "size": 80, "Image": {}, "Button": {"onClick": "C6PocketWatch.Btn_Open"}}]}]})",
                         chapter);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    bool Shown(std::string_view node) const { return game.IsShown(fmt::format("C6MasterBedroom/{}", node)); }
    /// The room shows `shown` and hides `hidden`, and does so again once the chapter is opened anew.
    void ExpectBeforeAndAfterAReload(const std::vector<std::string_view>& shown,
                                     const std::vector<std::string_view>& hidden) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string_view node : shown) EXPECT_TRUE(Shown(node)) << node << ", pass " << pass;
            for (const std::string_view node : hidden) EXPECT_FALSE(Shown(node)) << node << ", pass " << pass;
            if (pass > 0) break;
            game.Reload();
            game.Wait(1.5s);
            ReadOn(game);
        }
    }

    /// Plays the round table's moves as the search finds them, with its buttons.
    void SolveTable() {
        auto* table = game.Get<C6MBroundTableLock>("C6RoundTable");
        const auto moves = Rules::Solve(table->Board());
        ASSERT_TRUE(moves);
        for (const RoundTable::Move move : *moves) {
            game.Tap(move == RoundTable::kGo ? "C6RoundTable/Go" : "C6RoundTable/Turn");
            game.WaitUntil([&] { return !table->IsBusy(); }, 5s, "the table to come to rest");
        }
    }
    /// Holds the safe's button until its pointer is on the mark, lets go and waits for the dial to rest.
    void EnterStep(int button, int mark) {
        auto* safe = game.Get<C6MBSafeBoxLock>("C6WallSafe");
        game.Press(button == 0 ? "C6WallSafe/Left" : "C6WallSafe/Right");
        game.Wait(0.1s);
        game.WaitUntil([&] { return safe->Position() == mark; }, 3s, "the pointer to reach the mark");
        game.Wait(0.05s);
        game.Release();
        game.WaitUntil([&] { return !safe->IsTurning(); }, 3s, "the dial to come back");
    }
};

// The first words, the way back, and the table, which wants the teaspoon at her place before it can be played.
TEST_F(BedroomRoom, OpensWithItsWordsAndItsTableTakesTheTeaspoon) {
    Enter("C6MasterBedroom");
    EXPECT_TRUE(game.IsDone("D6_104"));
    EXPECT_TRUE(Shown("Dim")) << "by the candle alone";
    EXPECT_FALSE(Shown("Lit"));
    EXPECT_FALSE(Shown("Safe")) << "the portrait hangs over it";
    game.Tap("C6MasterBedroom/Table");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_566"));
    EXPECT_FALSE(Shown("TableSet"));
    game.UseItem("QNW_6B_Teaspoon", "C6MasterBedroom/Table");
    EXPECT_TRUE(game.IsDone("UseQNW_6B_Teaspoon"));
    EXPECT_FALSE(game.HasItem("QNW_6B_Teaspoon"));
    EXPECT_TRUE(Shown("Spoon"));
    game.OpenCloseUp("C6MasterBedroom/TableSet");
    EXPECT_TRUE(game.IsShown("C6RoundTable/Ring/Token"));
    game.CloseCloseUp();
    game.TapWhenReady("C6MasterBedroom/ToC6Bedroom");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6Bedroom");
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(BedroomRoom, ItsWallLampsBurnOnceTheGeneratorRuns) {
    Enter("C6MasterBedroom", {{"C6RegulatorLock", "1"}});
    EXPECT_TRUE(Shown("Lit"));
    EXPECT_FALSE(Shown("Dim"));
}

// The disc's groove, drawn on the disc, lies between the ring stops that the tracks of each quarter turn name.
TEST_F(BedroomRoom, TheDiscsGrooveMeetsTheStopsItsTracksNameAtEveryQuarterTurn) {
    Enter("C6MasterBedroom", {{"UseQNW_6B_Teaspoon", "1"}});
    game.OpenCloseUp("C6MasterBedroom/TableSet");
    auto* table = game.Get<C6MBroundTableLock>("C6RoundTable");
    const auto nearestRingStop = [&](int grooveStop) {
        const Vec2 at = game.Find(fmt::format("C6RoundTable/Disc/Stop{}", grooveStop))->CanvasPosition();
        int nearest = 0;
        for (int stop = 1; stop < RoundTable::kRingStops; ++stop) {
            const auto distance = [&](int ring) {
                return Distance(at, game.Find(fmt::format("C6RoundTable/Ring/Stop{}", ring))->CanvasPosition());
            };
            if (distance(stop) < distance(nearest)) nearest = stop;
        }
        return nearest;
    };
    for (int turn = 0; turn < RoundTable::kTurns; ++turn) {
        const RoundTable board = table->Board();
        EXPECT_EQ(board.tracks[turn], Layouts::kRoundTableTracks[turn]) << "turn " << turn;
        for (const std::vector<int>& track : board.tracks[turn]) {
            if (track[1] != RoundTable::kRingStops) continue;
            EXPECT_EQ(nearestRingStop(track[1]), track.front()) << "turn " << turn;
            EXPECT_EQ(nearestRingStop(track[3]), track.back()) << "turn " << turn;
        }
        game.Tap("C6RoundTable/Turn");
        game.WaitUntil([&] { return !table->IsBusy(); }, 5s, "the disc to turn");
    }
    EXPECT_EQ(table->Board().turn, 0);
}

// Sent round to the second cup, the spoon swings the portrait off the safe, and a reload keeps it so.
TEST_F(BedroomRoom, TheSpoonOnTheSecondCupSwingsThePortraitOffTheSafe) {
    Enter("C6MasterBedroom", {{"UseQNW_6B_Teaspoon", "1"}});
    game.OpenCloseUp("C6MasterBedroom/TableSet");
    SolveTable();
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C6RoundTableLock"));
    EXPECT_FALSE(game.IsShown("C6RoundTable")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_256"));
    ExpectBeforeAndAfterAReload({"PortraitOpen", "Safe", "SpoonDone"}, {"Portrait", "Spoon"});
    game.OpenCloseUp("C6MasterBedroom/TableSet");
    EXPECT_TRUE(game.IsShown("C6RoundTable/SpoonDone")) << "on the saucer, as it was left";
    EXPECT_FALSE(game.IsShown("C6RoundTable/Ring/Token"));
    EXPECT_TRUE(game.Errors().empty());
}

// The watch's three steps, held and let go on their marks, open the safe on the clean plate, which is the clue and can
// be read; a wrong mark starts the code again.
TEST_F(BedroomRoom, TheWatchsStepsOpenTheSafeOnTheCleanPlate) {
    Enter("C6MasterBedroom", {{"UseQNW_6B_Teaspoon", "1"}, {"C6RoundTableLock", "1"}});
    game.OpenCloseUp("C6MasterBedroom/Safe");
    auto* safe = game.Get<C6MBSafeBoxLock>("C6WallSafe");
    EnterStep(Layouts::kWallSafeButtons[0], Layouts::kWallSafeMarks[0]);
    EnterStep(Layouts::kWallSafeButtons[1], (Layouts::kWallSafeMarks[1] + 1) % 8);
    EXPECT_EQ(safe->StepsEntered(), 0);
    for (int step = 0; step < std::ssize(Layouts::kWallSafeMarks); ++step)
        EnterStep(Layouts::kWallSafeButtons[step], Layouts::kWallSafeMarks[step]);
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6WallSafeLock"));
    EXPECT_TRUE(game.IsDone("C6_CleanPlate")) << "the clue is found with the safe";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_258"));
    game.TapWhenReady("C6WallSafe/Inside/Plate");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("C6_CleanPlatePop(Clone)/Note/Words"), LanguageManager::GetText("6_281"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_111"));
    game.CloseCloseUp();
    ExpectBeforeAndAfterAReload({"SafeOpen", "PortraitOpen"}, {"Safe"});
    EXPECT_TRUE(game.Errors().empty());
}

// Each winding lights one light, and the hand ticks out to one mark and back: the lit light's side of the winder is
// the safe's button for that step, and the mark the one to let go on.
TEST_F(BedroomRoom, EachWindingOfTheWatchShowsTheNextStepOfTheSafesCode) {
    Enter("C6LivingRoom");
    game.OpenCloseUp("C6LivingRoom/Mantel");
    auto* watch = game.Get<M6LRPocketWatch>("C6PocketWatch");
    const Node* hand = game.Find("C6PocketWatch/Hand");
    const float rest = hand->Rotation();
    const float winder = game.Find("C6PocketWatch/Winder")->CanvasPosition().x;
    for (int step = 0; step < std::ssize(Layouts::kWallSafeMarks); ++step) {
        game.Tap("C6PocketWatch/Winder");
        float furthest = 0;
        int lit = -1;
        game.WaitUntil(
            [&] {
                furthest = std::max(furthest, hand->Rotation() - rest);
                for (int light = 0; light < 3; ++light) {
                    if (game.Get<Image>(fmt::format("C6PocketWatch/Light{}", light))->Alpha() > 0.5f) lit = light;
                }
                return !watch->IsAction();
            },
            5s, "the play to end");
        ASSERT_GE(lit, 0) << "step " << step;
        const bool isLeft = game.Find(fmt::format("C6PocketWatch/Light{}", lit))->CanvasPosition().x < winder;
        const int mark = static_cast<int>(std::lround((360 - furthest) / 45)) % 8;
        EXPECT_EQ(isLeft ? 0 : 1, Layouts::kWallSafeButtons[step]) << "step " << step;
        EXPECT_EQ(mark, Layouts::kWallSafeMarks[step]) << "step " << step;
        EXPECT_NEAR(hand->Rotation(), rest, 0.01f) << "back at rest";
        EXPECT_TRUE(game.IsDone(fmt::format("M6LRPocketWatch{}", (step + 1) % 3)));
        game.Wait(1.2s);
    }
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace Hollowmere
