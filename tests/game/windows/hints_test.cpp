/*
 * Checks how hints are offered, paid for and paged through in a made-up chapter 7. Enter sets the
 * tables before it opens the chapter, then hands out the gold. The tests record progress with
 * SaveDo and open the window again to see which hint, if any, comes next.
 */
#include <gtest/gtest.h>

#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/extension.h"
#include "game/windows/hints/window_already_buy_tip.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class Hints : public ::testing::Test {
protected:
    /// A chapter whose only hints are "7_1" (free), "7_2" (2 gold), "7_3" (1 gold) and, for a later stretch, "7_4".
    void Enter(int gold) {
        // A Condition needs all its flags, an InScene only one: Oiled alone leaves 7_2 unsolved,
        // while Dusk alone puts 7_4 on sale.
        game.SetTable("TipConfig", R"({"tipConfig": [
            {"ID": "7_1", "PicName": "Shed_Thing", "UseGold": 0, "Condition": "GotKey"},
            {"ID": "7_2", "PicName": "Shed_Thing", "UseGold": 2, "Condition": "Oiled,Opened"},
            {"ID": "7_3", "PicName": "Shed_Thing", "UseGold": 1, "Condition": "Dug"},
            {"ID": "7_4", "PicName": "Shed_Thing", "UseGold": 1, "Condition": "Left", "InScene": "Dusk,Night"}]})");
        // Solving 7_3 also takes 7_2 off sale, even if its own flags are missing.
        game.SetTable("NeedSkipTip", R"({"needSkipTip": [{"ID": "7_3", "CloseTips": "7_2"}]})");
        game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})", 7);
        GameDataManager::SetGold(gold);
    }
    void Open() {
        game.TapWhenReady("Window_Common/Hint");
        game.Wait(1s);
    }
    std::string Shown() const { return game.TextOf("HintId"); }

    GameHarness game;
};

TEST_F(Hints, AFreeOneNeedsNoGoldAndAPaidOneDoes) {
    Enter(0);
    Open();
    EXPECT_EQ(game.TextOf("BuyHint"), "Free");
    game.Tap("BuyHint");
    EXPECT_EQ(Shown(), "7_1");
    EXPECT_EQ(game.TextOf("NextPrice"), "x 2");

    // Paging on to a hint not yet owned is a purchase, so without gold a dialogue comes up
    // instead.
    game.Tap("NextHint");
    EXPECT_FALSE(game.IsShown("Window_AlreadyBuyTip"));
    EXPECT_EQ(game.TextOf("Window_CW/Content"), Extension::ToLanguage("111"));
    game.Wait(2s);
    game.Tap("Window_CW/Ok");
    Open();
    EXPECT_EQ(Shown(), "7_1");
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(Hints, CloseButtonsStandClearOfTheTutorialsSkipTab) {
    Enter(0);
    UIRoot::Instance().ShowGuidBreak([] {});
    Open();
    const Rect tab = game.Find("BreakButton")->CanvasBounds();
    for (const char* close : {"CloseHints", "CloseOffer", "CloseNoHint"}) {
        EXPECT_FALSE(game.Find(close)->CanvasBounds().Overlaps(tab)) << close;
    }
}

TEST_F(Hints, AreBoughtInOrderAndOpenOnTheFirstThatIsStillNeeded) {
    Enter(2);
    Open();
    game.Tap("BuyHint");
    Window_AlreadyBuyTip::FindWindow()->OnBtnPreTouch();  // there is no page before the first
    game.Tap("NextHint");
    EXPECT_EQ(Shown(), "7_2");
    EXPECT_EQ(game.TextOf("Balance"), "0");
    game.Tap("PreviousHint");
    // No price is shown, as 7_2 is already paid for.
    EXPECT_FALSE(game.IsShown("NextPrice"));

    DataMgr::SaveDo("GotKey");
    DataMgr::SaveDo("Oiled");
    game.Reload();
    Open();
    EXPECT_EQ(Shown(), "7_2");
    EXPECT_FALSE(game.IsShown("TipsPanel/Finished"));
    // The player can mark a hint as done although Opened is still missing.
    game.Tap("TickOff");
    EXPECT_TRUE(game.IsShown("TipsPanel/Finished"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
}

// 7_1 and 7_3 are solved, 7_3 overtakes 7_2, and 7_4 waits for its scene, so nothing is left to
// sell. Dusk then frees 7_4 for 1 of the 5 gold.
TEST_F(Hints, ThoseSolvedOvertakenOrForLaterAreNotSold) {
    Enter(5);
    DataMgr::SaveDo("GotKey");
    DataMgr::SaveDo("Dug");
    Open();
    EXPECT_TRUE(game.IsShown("NoTipPanel"));
    game.Tap("CloseNoHint");

    DataMgr::SaveDo("Dusk");
    Open();
    game.Tap("BuyHint");
    EXPECT_EQ(Shown(), "7_4");
    EXPECT_FALSE(game.IsShown("NextHint"));
    EXPECT_EQ(GameDataManager::Gold(), 4);
}

}  // namespace
}  // namespace Hollowmere
