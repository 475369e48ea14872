// The lamp room and its gem box as they ship, under the chapter's root, with a bare watch room below.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch3/insect_box.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/game_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Runs the shipped room on a save that the test chooses. The helpers go through the bag and the
// screen as a player would, so a room that stops taking taps fails here as well.
class LampRoom : public testing::Test {
protected:
    /// Opens the lamp room with these keys saved; past the tower scene unless it is among them as "0".
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        // Makes the lamp room the panel to resume. The saves have to be written before the fixture
        // opens, because the room reads them as it starts.
        keys.emplace_back("ExitPanelName3", "C3Lighthouse3");
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M3P2StarAnim"; }))
            keys.emplace_back("M3P2StarAnim", "1");
        game.PrepareSave("Hollowmere_Mission3", keys);
        game.OpenFixture(R"({"Mission3": {
            "m_tipsItems": ["C3Lighthouse3/Tower/Book", "GemBox/BeetleIn", "C3Lighthouse3/FitLens"]}, "children": [
            {"use": "chapters/ch3/part2/lighthouse3"}, {"name": "C3Lighthouse2", "MPanelBase": {}}]})",
                         3);
        game.Wait(1.5s);
        // Opens the room by hand when resuming has not already shown it, so each test starts in
        // the same place.
        if (!game.IsShown("C3Lighthouse3")) {
            game.Get<PanelBase>("C3Lighthouse3")->Btn_Open();
            game.Wait(1.5s);
        }
    }
    void Give(const char* item) {
        GameBase::Bag()->GetItemId(item, false);
        game.Wait(1s);
    }
    // The item must already be in the bag: GetItemByName gives null for one that is not there, and
    // its trigger is read at once.
    void Select(const char* item) { game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger); }
    /// Puts the item into the lamp's socket from the bag.
    void Fit(const char* item) {
        Give(item);
        Select(item);
        game.TapWhenReady("C3Lighthouse3/Socket");
        game.Wait(1.5s);
    }
    // Also turns false once an item has been used up, which is how the tests see that the beetle
    // has left the bag.
    bool HasItem(const char* item) const { return GameBase::Bag()->GetItemByName(item) != nullptr; }

    // Any error logged during a test fails it, even when the test's own checks pass.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(LampRoom, TheTowerScenePlaysOnceAndLeavesHerOverTheSeaWhereTheRoomShowsHer) {
    // The saved "0" keeps Open from adding its default of "1", so the scene is still to come.
    Open({{"M3P2StarAnim", "0"}});
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/Scene"));
    game.WaitUntil([&] { return IsTalking(game); }, 6s, "the talk in the lens");
    ReadOn(game);
    // The key is saved between the two talks: after the first has been read and before the second
    // begins.
    game.WaitUntil([&] { return game.IsDone("M3P2StarAnim"); }, 10s, "the end of the scene");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the talk after it");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.IsShown("C3Lighthouse3/Scene"));
    // Her run ends just where the room shows her from now on, at the same size.
    const Node* runner = game.Find("Scene/Sea/Runner");
    const Node* woman = game.Find("C3Lighthouse3/Woman");
    EXPECT_EQ(runner->LocalPosition(), (Vec2{180, -42}));
    // The two nodes have different parents, so their local positions cannot be compared. On the
    // canvas they must lie within one unit, or she would jump when the scene is put away.
    EXPECT_NEAR(Length(runner->CanvasPosition() - woman->CanvasPosition()), 0, 1);
    EXPECT_NEAR(runner->Scale().x, woman->Scale().x, 0.01);
    EXPECT_EQ(game.Get<Image>("C3Lighthouse3/Pane")->Alpha(), 1);

    // After the reload there is just the save to go by, so the broken pane and the missing shard
    // must follow from the scene's key.
    game.Reload();
    game.Wait(2s);
    EXPECT_FALSE(IsTalking(game));
    EXPECT_FALSE(game.IsShown("C3Lighthouse3/Scene"));
    EXPECT_EQ(game.Get<Image>("C3Lighthouse3/Pane")->Alpha(), 1) << "the pane she broke";
    EXPECT_EQ(game.Get<Image>("C3Lighthouse3/Shard1")->Alpha(), 0);
    game.TapWhenReady("C3Lighthouse3/Woman");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_430"));
}

TEST_F(LampRoom, TheGemBoxWaitsForTheBeetleThenTurnsHomeAndGivesTheLens) {
    Open();
    game.TapWhenReady("GemBoxShut");
    game.Wait(1.5s);
    auto* box = game.Get<C3L3BoxRotateLock>("GemBox");
    // A copy, so that a turn made by mistake would show up against it below.
    const InsectCircles dealt = box->Board();
    // Taps the point on the screen and not the knob, since the call for the beetle lies over it
    // and is what should receive the tap.
    game.Tap(Target(game.Find("GemBox/Knob0")->CanvasPosition()));  // under the empty gem's call for the beetle
    game.Wait(0.8s);
    EXPECT_EQ(box->Board().values, dealt.values) << "the rings wait for the beetle";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_337"));

    // Nothing has turned yet, so the place that holds insect 2 is also the number of its gem.
    const int beetleGem = static_cast<int>(std::ranges::find(dealt.values, 2) - dealt.values.begin());
    const auto insect = [&](int gem) { return game.Get<Image>(fmt::format("GemBox/Gem{}/insect", gem))->Alpha(); };
    EXPECT_EQ(insect(beetleGem), 0);
    Give("QNW_3DT2A_Beetle");
    Select("QNW_3DT2A_Beetle");
    game.TapWhenReady("GemBox/BeetleIn");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("UseQNW_3DT2A_Beetle"));
    EXPECT_FALSE(HasItem("QNW_3DT2A_Beetle"));
    EXPECT_EQ(insect(beetleGem), 1);

    // Solved after the beetle is in, as the circles do not turn before. The values are still those
    // of the deal, which is random, so the moves must be worked out here.
    const auto moves = Rules::Solve(box->Board());
    ASSERT_TRUE(moves);
    for (const int circle : *moves) {
        // A knob takes no turn while a circle is moving, so each tap is followed by a wait that
        // covers the turn.
        game.TapWhenReady(fmt::format("GemBox/Knob{}", circle));
        game.Wait(0.6s);
    }
    // Gives the box time to open, hand over the lens and close by itself. The room behind must
    // then show it open.
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C3GemBoxLock"));
    EXPECT_TRUE(HasItem("QNW_3L3_Lens"));
    EXPECT_FALSE(game.IsShown("GemBox")) << "it closes";
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/GemBoxOpen"));
}

// The lamp's three needs, each missing in turn: it stays dark, and Bram is not there.
TEST_F(LampRoom, TheLampStaysDarkWithAnyOfBulbLensOrPowerMissing) {
    // With all three keys saved the lamp could light on entry. Each round leaves one out, so a
    // lamp that forgot to ask for that one would be caught.
    const GameHarness::Values all = {{"UseQNW_3HA_Bulb", "1"}, {"UseQNW_3L3_Lens", "1"}, {"C3SignalLock", "1"}};
    for (std::size_t missing = 0; missing < all.size(); ++missing) {
        GameHarness::Values keys = all;
        // Erasing by position leaves the other two in place: with missing at 1, the bulb and the
        // power stay and the lens is gone.
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(missing));
        Open(keys);
        EXPECT_FALSE(game.IsDone("C3LampLit")) << all[missing].first;
        EXPECT_FALSE(game.IsShown("C3Lighthouse3/BramUnder")) << all[missing].first;
        EXPECT_TRUE(game.IsShown("C3Lighthouse3/DarkLens")) << all[missing].first;
        // Clears the saved keys, or the one left out now would be joined by those of the next
        // round.
        game.Restart();
    }
}

TEST_F(LampRoom, BulbAndLensGoInThenPowerFromBelowLightsItAndBramOpensTheLastTalk) {
    Open();
    // The hint depends on what has been done so far, so the same touch is tried again further down
    // and must then say something else.
    game.TapWhenReady("C3Lighthouse3/DarkLens/Touch");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_215"))
        << "nothing of the book, the beetle or the lens is done";
    game.TapWhenReady("C3Lighthouse3/Socket");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_435"));

    Fit("QNW_3HA_Bulb");
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/BulbIn"));
    game.TapWhenReady("C3Lighthouse3/Socket");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_436"));
    Fit("QNW_3L3_Lens");
    EXPECT_TRUE(game.IsDone("UseQNW_3L3_Lens"));
    // The bulb and the lens are both in, but the power key is not saved yet, so two of the three
    // needs are not enough.
    EXPECT_FALSE(game.IsDone("C3LampLit")) << "no power yet";
    game.TapWhenReady("C3Lighthouse3/DarkLens/Touch");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_205"));

    // The signal pins are solved downstairs; coming back up lights the lamp.
    game.TapWhenReady("ToC3Lighthouse2");
    game.Wait(2s);
    // Saves the lock's key in place of solving it. The lamp room is closed at this moment, so it
    // has to check its three needs again when it opens.
    DataMgr::SaveDo("C3SignalLock");
    game.Get<PanelBase>("C3Lighthouse3")->Btn_Open();
    // The talk starts some time after the room opens, so the test waits for it instead of counting
    // seconds.
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the lamp taking");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C3LampLit"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/Glow"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/PowerLit"));

    game.TapWhenReady("C3Lighthouse3/Bram");
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the negotiation");
    // Saved as soon as the negotiation opens and not when it is won, so the room needs another way
    // back to him.
    EXPECT_TRUE(game.IsDone("C3Negotiate"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse3/BramAgain")) << "he can be asked again after a quit";
}

}  // namespace
}  // namespace Hollowmere
