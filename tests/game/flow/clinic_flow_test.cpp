// Where the flow meets the real windows.

#include <gmock/gmock.h>

#include "core/sdk/event_center.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "tests/support/game_clinic.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using V_SDK::EventCenterName;

// Runs without the fixture data, on the real windows. Each purse must follow SetGold while its
// window is already open, so the gold is set after entering the place and not before.
TEST(Gold, ANewBalanceShowsInTheClinicAndInTheHud) {
    GameHarness game({.withFixtures = false});
    EnterClinic(game, 1, 0);
    GameDataManager::SetGold(12);
    EXPECT_EQ(game.TextOf("Window_Start/Purse/Gold"), "12");

    game.OpenChapter(0);
    GameDataManager::SetGold(7);
    EXPECT_EQ(game.TextOf("Window_Common/Purse/Gold"), "7");
}

TEST(LogOut, InTheMiddleOfTheTutorialLeadsToATitleThatLeadsBackIn) {
    GameHarness game({.withFixtures = false});
    game.PrepareSave("Hollowmere_Game", {{"CGBeginAnim", "1"}});
    game.OpenChapter(0);
    game.Wait(1.2s);
    ReadOn(game);
    game.TapWhenReady("BreakButton");
    // The log-out only means something if the guide and its window are really up, so the test
    // stops here if they are not.
    ASSERT_TRUE(game.IsShown("Guide") && game.IsShown("Window_CW"));

    // Switching accounts has to clear the chapter just as logging out does, and within the one
    // step that follows.
    V_SDK::EventCenter::SendEvent(EventCenterName::SwitchAccount);
    game.Step();
    for (const char* gone : {"Guide", "BreakButton", "Window_CW"}) EXPECT_FALSE(game.IsShown(gone)) << gone;
    game.TapWhenReady("TouchContinue");
    game.WaitUntil([&] { return IsTalking(game); }, 10s, "the tutorial's first words");
    // The second visit begins with talk, and the guide flag of the interrupted visit must not
    // carry over into it.
    EXPECT_FALSE(DataMgr::IsGuide());
}

// Logs out twice where no chapter stands yet, first in the fade and then during the last words.
// Neither may cut the opening short or strand the player: a current panel that is not empty shows
// that the first room was reached.
TEST(LogOut, OutsideAChapterLeavesTheOpeningToRunItsCourse) {
    GameHarness game({.withFixtures = false});
    const auto logOut = [] { V_SDK::EventCenter::SendEvent(EventCenterName::LoginOut); };
    game.Boot();
    game.TapWhenReady("TouchContinue");
    game.Wait(1s);
    logOut();  // in the fade to the opening
    game.WaitUntil([&] { return IsTalking(game); }, 40s, "the opening's last words");
    logOut();
    ReadOn(game);
    game.WaitUntil([&] { return !game.CurrentPanel().empty(); }, 10s, "the first room");
}

}  // namespace
}  // namespace Hollowmere
