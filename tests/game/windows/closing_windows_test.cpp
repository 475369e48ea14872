/*
 * Follows the windows that end or leave the story: the credits, the trailer and the list of other
 * games. Simulated time is stepped to either side of the moment something should change, and the
 * tests then check where the player is led.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/windows/ending/window_advance.h"
#include "game/windows/ending/window_end.h"
#include "game/windows/promotion/window_more_game.h"
#include "tests/support/game_clinic.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(Credits, RollBeforeTheyLeadHomeToTheStamp) {
    GameHarness game;
    game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})");
    Window_End::OpenWindow()->OpenTyep(0);
    game.Wait(12.8s);
    EXPECT_FALSE(game.IsShown("CloseCredits"));
    // The two waits bracket the end of the roll: no close button at 12.8 s, pages at rest by 13.2
    // s.
    game.Wait(0.4s);
    EXPECT_EQ(game.Find("Window_End/Pages")->AnchoredPosition().y, 640);

    game.Tap("CloseCredits");
    game.WaitUntil([] { return DataMgr::IsNegotiate(1); }, 20s, "the stamp");
    EXPECT_EQ(Window_End::FindWindow(), nullptr);
    EXPECT_EQ(game.CurrentPanel(), "");
}

TEST(Trailer, LeadsBackToAStartWindowThatTakesInput) {
    GameHarness game;
    EnterClinic(game, 2, 1);
    Window_Advance::OpenWindow();
    game.TapWhenReady("GameOver");
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("Window_Advance"));
    game.WaitUntil([&] { return game.CanTap("TouchContinue") || game.CanTap("TrophyCase"); });
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST(MoreGames, GoRoundFromTheOneThatWasPicked) {
    GameHarness game;
    game.Boot();
    Window_MoreGame::OpenWindow();
    const auto shows = [&](const char* line) {
        return game.Get<Image>("Coming")->GetSprite() == game.Get<Window_MoreGameItem>(line)->m_BigSprite;
    };
    // The tap comes partway through a picture's turn. Were the turn not begun afresh by the tap,
    // the picture would have moved on before the check 3 s later.
    game.Wait(2.5s);
    game.Tap("Games/Game3");
    game.Wait(3s);
    EXPECT_TRUE(shows("Games/Game3"));
    game.Wait(1s);
    // After the third game the round starts again at the first.
    EXPECT_TRUE(shows("Games/Game1"));
}

}  // namespace
}  // namespace Hollowmere
