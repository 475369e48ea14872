// The second lighthouse room: the red card door and the crow window.

#include <random>

#include <fmt/core.h>

#include "game/chapters/ch3/card_door.h"
#include "game/chapters/ch3/crow_window.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::ExpectProved;
using Testing::RoomBench;

TEST(CardRowRules, ARowOnceShownStaysEarnedAndADealIsNeverOneGroup) {
    CardRow row{
        .cards = {{{0, 3}, 0}, {{1, 4}, 0}, {{2, 5}, 1}}, .slots = {0, 1, 2}, .yellow = {0, 1, 2}, .green = {5, 4, 3}};
    row.Play({false, 2});
    EXPECT_TRUE(row.isYellow);
    row.Play({true, 0});
    EXPECT_EQ(row.Row(), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(row.isYellow) << "earned for good";
    EXPECT_FALSE(row.IsSolved());
    ExpectProved(row, "the door after yellow");

    // A deal whose cards all show pictures of one group is dealt again, up to the limit.
    std::mt19937 random(5);
    const auto draw = [&random](int first, int end) { return std::uniform_int_distribution(first, end - 1)(random); };
    int redeals = 0;
    for (int deal = 0; deal < 100; ++deal) {
        const auto cards = CardRow::Deal({{0, 3}, {1, 4}, {2, 5}}, draw, redeals);
        const int groups = cards[0].Picture() / 3 + cards[1].Picture() / 3 + cards[2].Picture() / 3;
        EXPECT_TRUE(groups == 1 || groups == 2) << "deal " << deal;
    }
    EXPECT_GT(redeals, 0);
    redeals = CardRow::kMostRedeals - 1;
    const auto stands = CardRow::Deal(
        {{0, 3}, {1, 4}, {2, 5}}, [](int first, int) { return first; }, redeals);
    EXPECT_EQ(redeals, CardRow::kMostRedeals);
    EXPECT_EQ(stands[0].Picture() / 3, stands[1].Picture() / 3) << "past the limit the deal stands";
}

constexpr char kDoor[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M3Lighthouse2RedDoorLock": { "m_OpreationName": "RedDoor", "m_Items": "Card*", "m_Triggers": ["Card0/Face", "Card1/Face", "Card2/Face"],
        "m_Spirte": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
        "m_KeyYellow": [0, 1, 2], "m_KeyGreen": [5, 4, 3], "m_LightImage": "Lamp*" },
    "children": [
      { "name": "Card0", "size": 80, "pos": [-150, 0], "M3Lighthouse2RedDoorItem": { "m_Key": [0, 3], "m_Image": "Face" },
        "children": [ { "name": "Face", "size": 70, "Image": {}, "Button": {} } ] },
      { "name": "Card1", "size": 80, "pos": [0, 0], "M3Lighthouse2RedDoorItem": { "m_Key": [1, 4], "m_Image": "Face" },
        "children": [ { "name": "Face", "size": 70, "Image": {}, "Button": {} } ] },
      { "name": "Card2", "size": 80, "pos": [150, 0], "M3Lighthouse2RedDoorItem": { "m_Key": [2, 5], "m_Image": "Face" },
        "children": [ { "name": "Face", "size": 70, "Image": {}, "Button": {} } ] },
      { "name": "Lamp", "size": 10, "pos": [-150, 150], "Image": {}, "grid": { "count": 4, "step": [100, 0] } } ] })";

TEST_F(RoomBench, TheCardDoorOpensOnceBothRowsAreShownAndSwapsNoMoreOnceSolved) {
    OpenLock(kDoor);
    auto* door = game.Get<M3Lighthouse2RedDoorLock>("Lock");
    const auto moves = Rules::Solve(door->Board());
    ASSERT_TRUE(moves);
    for (const CardRow::Move& move : *moves) {
        if (move.isSwap) {
            door->ChangeButton(move.index);
        } else {
            game.Tap(fmt::format("Lock/Card{}/Face", move.index));
        }
        game.Wait(0.7s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("RedDoor"));
    EXPECT_TRUE(game.IsDone("RedDoorYellow"));
    EXPECT_TRUE(game.IsDone("RedDoorGreen"));
    EXPECT_EQ(openings, 1);

    // The swaps are buttons of their own: once solved, and after a reload that deals nothing, they do nothing.
    const auto places = [this] {
        std::vector<float> xs;
        for (int card = 0; card < 3; ++card)
            xs.push_back(game.Find(fmt::format("Lock/Card{}", card))->LocalPosition().x);
        return xs;
    };
    const std::vector<float> solved = places();
    door->ChangeButton(0);
    game.Wait(0.7s);
    EXPECT_EQ(places(), solved);
    EXPECT_EQ(openings, 1);
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    game.Get<M3Lighthouse2RedDoorLock>("Lock")->ChangeButton(1);
    game.Wait(0.7s);
    EXPECT_EQ(game.Get<Image>("Lock/Lamp3")->Alpha(), 1);
}

constexpr char kWindow[] = R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Window.Btn_Open"}},
    { "name": "Window", "size": [760, 400], "M3Lighthouse2WindowsPop": { "m_UseFishItem": "Sill",
          "m_CrowFlyItem": "Crow", "m_CrowFlyImage": "Crow" },
      "children": [
        { "name": "Sill", "size": 60, "pos": [0, -150], "Image": {}, "OperationItem": { "m_OperationName": "UseFish" } },
        { "name": "Crow", "size": 60, "Image": {}, "Button": { "onClick": "Window.OnClickCrow" },
          "OperationItem": { "m_OperationName": "TouchCrow" } } ] })";

TEST_F(RoomBench, TheCrowFliesUntilTheWindowClosesAndComesForTheFishOnceItIsOut) {
    OpenRoom(R"("MPanelBase": {})", kWindow);
    game.TapWhenReady("Opener");
    game.Wait(4s);
    auto* window = game.Get<M3Lighthouse2WindowsPop>("Window");
    EXPECT_TRUE(window->IsFlying());
    EXPECT_LT(game.Find("Window/Crow")->LocalPosition().x, 360);
    window->Btn_Close();
    game.Wait(1.2s);
    const float x = game.Find("Window/Crow")->LocalPosition().x;
    game.Wait(2s);
    EXPECT_EQ(game.Find("Window/Crow")->LocalPosition().x, x) << "a closed window's crow stops";
    EXPECT_FALSE(window->IsFlying());

    game.PrepareSave("Hollowmere_Mission1", {{"UseFish", "1"}});
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(10s);
    EXPECT_TRUE(game.IsDone("TouchCrow"));
}

}  // namespace
}  // namespace Hollowmere
