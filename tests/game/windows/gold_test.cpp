// The windows in which gold is won or spent outside a puzzle: the wheel, gift codes and achievements.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/windows/extension.h"
#include "game/windows/wheel/wheel_prizes.h"
#include "game/windows/wheel/window_lucky.h"
#include "tests/support/game_clinic.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// A bare chapter with one panel is enough to bring up the purse that opens the wheel.
void OpenWheel(GameHarness& game) {
    game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})");
    game.TapWhenReady("Purse");
    game.Wait(1s);
}

// The pointer stands at the top of the disc, so it marks the label with the greatest y. At least
// one label must be there, as max has no result for an empty range.
std::string LabelUnderPointer(const GameHarness& game) {
    const auto labels = game.Find("Disc")->GetAllInChildren<Text>();
    return std::ranges::max(labels, {}, [](const Text* label) { return label->GetNode()->CanvasPosition().y; })
        ->GetText();
}

TEST(Wheel, EveryRollStopsOnTheSegmentThatItPays) {
    GameHarness game;
    OpenWheel(game);
    const std::pair<float, std::string> cases[] = {{0.05f, "10金币"}, {0.1f, "5金币"}, {1, "2金币"},
                                                   {20, "谢谢参与"},  {25, "1金币"},   {100, "1金币"}};
    for (const auto& [roll, label] : cases) {
        const WheelPrize& prize = WheelPrize::ForRoll(roll);
        // atoi reads the digits in front, 10 from 10金币, and gives 0 for the label without digits,
        // which is what the blank segment has to pay.
        EXPECT_EQ(prize.gold, std::atoi(label.c_str())) << roll;
        // Turns the disc by hand to just inside either end of the segment, where a wrong boundary
        // would first bring up a neighbour's label.
        for (const int angle : {prize.firstAngle + 1, prize.endAngle - 2}) {
            game.Find("Disc")->SetRotation(static_cast<float>(angle));
            EXPECT_EQ(LabelUnderPointer(game), label) << angle;
        }
    }
}

TEST(Wheel, EachSpinNeedsAVideoAndTheStockReturnsNextDay) {
    GameHarness game;
    OpenWheel(game);
    game.Tap("WatchVideo");
    // Closing the video here must not earn a spin.
    game.TapWhenReady("VideoCard/Close");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Stall/Spin"));

    int won = 0;
    for (int spin = 0; spin < GameDataManager::BaseLuckyCount; ++spin) {
        game.Tap("WatchVideo");
        game.TapWhenReady("Stall/Spin");
        EXPECT_FALSE(game.IsShown("CloseWheel"));
        float angle = game.Find("Disc")->Rotation();
        // Each poll swaps in the new angle and compares it with the old one. remainder brings the
        // difference into -180 to 180, so a step from 350 to 5 counts as 15 forwards and not as
        // 345 back. This holds while the disc turns less than half a circle between polls.
        game.WaitUntil([&] {
            const float before = std::exchange(angle, game.Find("Disc")->Rotation());
            EXPECT_GE(std::remainder(angle - before, 360.f), 0) << "it turned backwards";
            return game.IsShown("CloseWheel");
        });
        won += std::atoi(LabelUnderPointer(game).c_str());
        EXPECT_EQ(GameDataManager::Gold(), won);
    }
    // Blank segments alone would let the sums agree at 0, so at least one win is required.
    EXPECT_GT(won, 0);
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("NoSpins"));
    EXPECT_FALSE(game.IsShown("WatchVideo"));

    GameDataManager::SetAdRefenshTime(1);  // midnight has passed
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("WatchVideo"));
    EXPECT_EQ(game.TextOf("SpinsLeft"), "剩余抽奖次数:5");
    EXPECT_FALSE(game.IsShown("NoSpins"));
}

TEST(GiftCode, PaysOnceWhateverItsCase) {
    GameHarness game;
    game.Boot();
    WindowManager::Instance().OpenWindow(WindowName::Window_GiftKey);
    game.Wait(1s);
    game.Tap("GiftCode");
    game.Type("RainCoat!");  // one more than fits
    game.Wait(1s);
    game.Tap("Redeem");
    game.Wait(3s);
    EXPECT_EQ(game.TextOf("Window_CW/Content"), "You received 20 gold.");
    game.Tap("Window_CW/Ok");

    // The second try brings up the toast and leaves the gold at 20 instead of 40.
    game.Tap("Redeem");
    game.WaitUntil([&] { return game.TextOf("ToastText") == Extension::ToLanguage("659"); });
    EXPECT_EQ(GameDataManager::Gold(), 20);
}

TEST(Achievements, ADescriptionCostsGoldAndStaysKnown) {
    GameHarness game;
    EnterClinic(game, 2, 1);
    GameDataManager::SetGold(1);
    DataMgr::SaveDoGame("Award_FirstCase");
    game.Tap("TrophyCase");
    game.Wait(1s);
    // Looks the row up afresh on each call, so it still works after the window has been closed and
    // opened again.
    const auto part = [&](int row, const char* name) { return game.Find("AwardRows")->Child(row)->Find(name); };
    const int rows = game.Find("AwardRows")->ChildCount();
    EXPECT_EQ(game.TextOf("AwardCount"), "1/" + std::to_string(rows));
    // The achievement already earned stands in the last row, with nothing left to reveal.
    EXPECT_TRUE(part(rows - 1, "Medal")->IsActive());
    EXPECT_FALSE(part(rows - 1, "Reveal")->IsActive());

    game.Tap(part(2, "Reveal"));
    const std::string description = part(2, "Description")->Get<Text>()->GetText();
    EXPECT_NE(description, "???");
    EXPECT_EQ(GameDataManager::Gold(), 0);
    game.Tap(part(1, "Reveal"));
    game.Wait(2s);
    game.Tap("Window_CW/Ok");
    EXPECT_EQ(part(1, "Description")->Get<Text>()->GetText(), "???");

    game.Tap("CloseAwards");
    game.Tap("TrophyCase");
    // Opening again must not add the rows a second time. The row revealed at index 2 now stands at
    // index 0.
    EXPECT_EQ(game.Find("AwardRows")->ChildCount(), rows);
    EXPECT_EQ(part(0, "Description")->Get<Text>()->GetText(), description);
}

}  // namespace
}  // namespace Hollowmere
