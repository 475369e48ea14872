// The ring network's two boards, each in a bench of its own: a room with a button that opens the close-up.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/lights_board_lock.h"
#include "game/chapters/ch2/sum_box_lock.h"
#include "game/flow/ui_root.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class RingNetworkBench : public RoomBench {
protected:
    void Press(std::initializer_list<int> triggers) {
        for (const int trigger : triggers) game.Tap(fmt::format("Lock/Key{}", trigger));
    }
    /// Taps where the triggers are, whether or not they take it.
    void Poke(std::initializer_list<int> triggers) {
        for (const int trigger : triggers) game.Tap(game.Find(fmt::format("Lock/Key{}", trigger))->CanvasPosition());
    }
    float AlphaOf(int light) { return game.Get<Image>(fmt::format("Lock/Light{}", light))->Alpha(); }
    std::string SpriteOf(const std::string& path) {
        return Engine::Split(game.Get<Image>("Lock/" + path)->GetSprite()->name, '/').back();
    }
};

// Nine windows, each press flipping its own and the windows beside it; the five lit ones are those that pressing
// 0, 2 and 4 makes.
constexpr char kWindows[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M2TetrisLightOnLock": { "m_OpreationName": "Solved", "m_Key": [1, 1, 1, 0, 1, 0, 0, 1, 0],
        "m_Triggers": "Key*", "m_LightImage": "Light*",
        "m_meterBoxInfo": [[1, 3], [0, 2, 4], [1, 5], [0, 4, 6], [1, 3, 5, 7], [2, 4, 8], [3, 7], [4, 6, 8], [5, 7]] },
    "children": [
      { "name": "Key", "size": 36, "pos": [-240, -160], "Image": {}, "Button": {}, "grid": { "count": 9, "step": [40, 0] } },
      { "name": "Light", "sprite": "marks/a", "pos": [-240, 0], "grid": { "count": 9, "step": [40, 0] } } ] })";

TEST_F(RingNetworkBench, TheLightsBoardOpensOnceWithItsLightsOutAndThenIgnoresPresses) {
    OpenLock(kWindows);
    Press({0, 2});
    game.Wait(1.5s);
    // The last press darkens windows 3 and 5, whose pictures are still fading in when the board opens.
    Press({4});
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int light = 0; light < 9; ++light) EXPECT_EQ(AlphaOf(light), 0) << "light " << light;
    Poke({4, 1});
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int light = 0; light < 9; ++light) EXPECT_EQ(AlphaOf(light), 0) << "light " << light;
}

// The boards in the room are the ones their close-ups show: the windows come on, and the box's lamps show the sums
// met, once each is solved, and stay so.
TEST_F(RingNetworkBench, TheShippedBoardsAreLitInTheRoomOnceSolved) {
    game.OpenFixture(R"({"name": "Mission2", "Mission2": {"m_P1Panel": ["RingNetwork"]}, "children": [
        {"use": "chapters/ch2/part2/ring_network"}, {"name": "Street2", "MPanelBase": {}}]})",
                     2);
    game.Wait(1.5s);
    for (const char* lit : {"RingNetwork/LightsBoardLit", "RingNetwork/SumBoxLit"}) EXPECT_FALSE(game.IsShown(lit));
    for (const char* lock : {"LightsBoard", "SumBox"}) {
        auto* board = game.Get<LockBase>(lock);
        board->SetIsSkip(true);
        board->LockOpen();
        game.Wait(2s);
        ReadOn(game);
    }
    for (const char* lit : {"RingNetwork/LightsBoardLit", "RingNetwork/SumBoxLit"}) EXPECT_TRUE(game.IsShown(lit));
    game.Reload();
    game.Wait(1.5s);
    for (const char* lit : {"RingNetwork/LightsBoardLit", "RingNetwork/SumBoxLit"}) EXPECT_TRUE(game.IsShown(lit));
}

// The box of sums lights the fire, and Kit's words by it are heard once: neither going out and back in nor coming back
// another day tells them again.
TEST_F(RingNetworkBench, TheFireIsToldOnceWhenTheBoxLightsItAndNeverAgain) {
    game.OpenFixture(R"({"name": "Mission2", "Mission2": {"m_P1Panel": ["RingNetwork"]}, "children": [
        {"use": "chapters/ch2/part2/ring_network"},
        {"name": "Street2", "MPanelBase": {}, "children": [
          {"name": "Back", "size": 50, "Button": {"onClick": "RingNetwork.Btn_Open"}}]}]})",
                     2);
    game.Wait(1.5s);
    auto* box = game.Get<LockBase>("SumBox");
    box->SetIsSkip(true);
    box->LockOpen();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("RingNetwork/NetFire"));
    EXPECT_TRUE(Hollowmere::Stage::Current().IsChatPlaying("D2_015"));
    ReadOn(game);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 2) {
            game.Reload();
        } else {
            game.TapWhenReady("RingNetwork/ToStreet2");
            game.TapWhenReady("Street2/Back");
        }
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), "RingNetwork");
        EXPECT_FALSE(IsTalking(game));
    }
}

TEST_F(RingNetworkBench, AResetDuringTheLightsFadeShowsThemAllDarkAndPlayable) {
    OpenLock(kWindows);
    Press({4});
    game.Wait(0.3s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.5s);
    for (int light = 0; light < 9; ++light) EXPECT_EQ(AlphaOf(light), 1) << "light " << light;
    EXPECT_EQ(game.Get<M2TetrisLightOnLock>("Lock")->Board().lights, std::vector<int>(9));
    Press({0, 2, 4});
    game.Wait(2s);
    EXPECT_EQ(openings, 1);
}

// Six lamps of three colours in a ring, each number counting two neighbours; the solution 2 1 0 2 1 1 makes the
// targets 3 1 2 3 2 3.
constexpr char kSums[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M2RNBoxLock": { "m_OpreationName": "Solved", "m_Triggers": "Key*", "m_NumberImage": "Number*",
        "m_NumberSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
        "m_LightSprite": ["marks/g", "marks/h", "marks/i"],
        "m_LightIndex": [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 0]], "m_CompleteKey": [2, 1, 0, 2, 1, 1] %s },
    "children": [
      { "name": "Key", "sprite": "marks/g", "size": 36, "pos": [-240, -160], "Button": {},
        "grid": { "count": 6, "step": [40, 0] } },
      { "name": "Number", "sprite": "marks/a", "pos": [-240, 0], "grid": { "count": 6, "step": [40, 0] } } ] })";

std::string Sums(std::string_view targets = "") {
    std::string lock = kSums;
    lock.replace(lock.find("%s"), 2, targets);
    return lock;
}

TEST_F(RingNetworkBench, TheBoxOfSumsShowsEachNumberMetOrNotAndOpensOnce) {
    OpenLock(Sums());
    EXPECT_EQ(SpriteOf("Number0"), "c") << "target 3, unmet";
    Press({0, 0});
    EXPECT_EQ(SpriteOf("Key0"), "i");
    EXPECT_EQ(SpriteOf("Number5"), "c") << "2 of 3";
    Press({1, 3, 3, 4, 5});
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int cell = 0; cell < 6; ++cell) {
        const std::string met = std::string(1, "abcdef"[game.Get<M2RNBoxLock>("Lock")->Board().targets[cell] + 2]);
        EXPECT_EQ(SpriteOf(fmt::format("Number{}", cell)), met) << "cell " << cell;
    }
    Poke({0});
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(SpriteOf("Key0"), "i") << "a solved box's lamps stay";
}

TEST_F(RingNetworkBench, ASkippedBoxShowsItsSolutionAndSoDoesItsReload) {
    OpenLock(Sums());
    Press({3});
    auto* box = game.Get<M2RNBoxLock>("Lock");
    box->SetIsSkip(true);
    box->LockOpen();
    game.Wait(2s);
    const auto shown = [&] {
        std::string lamps, numbers;
        for (int i = 0; i < 6; ++i) {
            lamps += SpriteOf(fmt::format("Key{}", i));
            numbers += SpriteOf(fmt::format("Number{}", i));
        }
        return lamps + " " + numbers;
    };
    EXPECT_EQ(shown(), "ihgihh fdefef");
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(shown(), "ihgihh fdefef");
}

TEST_F(RingNetworkBench, TargetsThatTheSolutionDoesNotMakeAreRefused) {
    OpenLock(Sums(R"(, "m_Key": [3, 1, 2, 3, 2, 2])"));
    Press({0, 0, 1, 3, 3, 4, 5});
    game.Wait(2s);
    EXPECT_FALSE(game.IsDone("Solved"));
    EXPECT_TRUE(game.HasLogged("m_Key must be the sums that m_CompleteKey makes"));
    game.ClearLog();
}

}  // namespace
}  // namespace Hollowmere
