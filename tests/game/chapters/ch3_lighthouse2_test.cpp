// The second lighthouse room: the red card door, the crow window and the phone.

#include <random>

#include <fmt/core.h>

#include "game/chapters/ch3/card_door.h"
#include "game/chapters/ch3/crow_window.h"
#include "game/chapters/ch3/phone_pattern.h"
#include "game/windows/extension.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::ExpectProved;
using Testing::RoomBench;

// Checks the card door and the phone pattern first as bare rule objects and then in fixtures
// worked by taps, drags and waits; the crow window is tested in a fixture alone. The fixtures are
// JSON strings whose node names the tests repeat as paths, so a renamed node has to change in
// both. The door's board is read from the live lock, solved by search, and the moves are played
// back on it. The phone's answer is the longest stroke of the rule test drawn in reverse. Steps
// marked done, the count of openings and node positions show the result.
TEST(CardRowRules, ARowOnceShownStaysEarnedAndADealIsNeverOneGroup) {
    CardRow row{
        .cards = {{{0, 3}, 0}, {{1, 4}, 0}, {{2, 5}, 1}}, .slots = {0, 1, 2}, .yellow = {0, 1, 2}, .green = {5, 4, 3}};
    // The cards start out showing 0, 1 and 5, as the third has its second picture up. Turning card
    // 2 brings up picture 2 and completes the yellow row 0 1 2.
    row.Play({false, 2});
    EXPECT_TRUE(row.isYellow);
    row.Play({true, 0});
    EXPECT_EQ(row.Row(), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(row.isYellow) << "earned for good";
    // Breaking the yellow row costs nothing once it has been shown, but the green row 5 4 3 has
    // not been shown yet.
    EXPECT_FALSE(row.IsSolved());
    ExpectProved(row, "the door after yellow");

    // A deal whose cards all show pictures of one group is dealt again, up to the limit.
    std::mt19937 random(5);
    // The range ends before end, while uniform_int_distribution includes its upper bound, hence
    // end - 1: draw(0, 2) gives 0 or 1.
    const auto draw = [&random](int first, int end) { return std::uniform_int_distribution(first, end - 1)(random); };
    int redeals = 0;
    for (int deal = 0; deal < 100; ++deal) {
        const auto cards = CardRow::Deal({{0, 3}, {1, 4}, {2, 5}}, draw, redeals);
        // Pictures 0 to 2 divide to 0 and 3 to 5 to 1, so the sum counts the cards showing the
        // second group: 0 or 3 would be a row of one group.
        const int groups = cards[0].Picture() / 3 + cards[1].Picture() / 3 + cards[2].Picture() / 3;
        EXPECT_TRUE(groups == 1 || groups == 2) << "deal " << deal;
    }
    EXPECT_GT(redeals, 0);
    // One redeal is left. The draw below returns the low end whenever it is asked, so a second
    // deal comes out like the first, all of one group, and has to be accepted because the counter
    // has reached the limit.
    redeals = CardRow::kMostRedeals - 1;
    const auto stands = CardRow::Deal(
        {{0, 3}, {1, 4}, {2, 5}}, [](int first, int) { return first; }, redeals);
    EXPECT_EQ(redeals, CardRow::kMostRedeals);
    EXPECT_EQ(stands[0].Picture() / 3, stands[1].Picture() / 3) << "past the limit the deal stands";
}

// Yellow wants the first pictures with the cards in the order 0, 1, 2; green 5 4 3 wants the
// second pictures in the order 2, 1, 0. As the orders differ, no deal is solved by turning cards
// alone, and the test below has to use swaps too.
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
            // The fixture has no swap buttons, so a swap goes straight to the lock, while a turn
            // is a real tap on the face of the card the move names.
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
    // Positions are listed by card, not by place, so a swap would change two of the values
    // although the same three places stay filled.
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
    // Four lamps make Lamp3 the last one; it has to be lit from the save, since no card was turned
    // after the reload.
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
    // Sampled only once the closing has had time to finish, so that the comparison two seconds
    // later is about a window that is fully closed.
    const float x = game.Find("Window/Crow")->LocalPosition().x;
    game.Wait(2s);
    EXPECT_EQ(game.Find("Window/Crow")->LocalPosition().x, x) << "a closed window's crow stops";
    EXPECT_FALSE(window->IsFlying());

    // The save is written before the reload so that the room starts with the fish out. Nothing
    // taps the crow after that: TouchCrow has to become done from opening the window and waiting.
    game.PrepareSave("Hollowmere_Mission1", {{"UseFish", "1"}});
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(10s);
    EXPECT_TRUE(game.IsDone("TouchCrow"));
}

TEST(PhonePatternRules, EachSegmentHasItsLetterOnceAndTheAnswerInAnyOrderOpens) {
    struct Case {
        std::vector<int> dots;
        const char* letters;
    };
    // Direction does not matter: 8 to 4 in the fifth case and 4 to 8 in the last both give k. In 1
    // 2 1 4 the way back to 1 would give a again, so the stroke stays on 2, and reaching 4 adds d
    // for 2 to 4, not the b that 1 to 4 gives in the last case.
    for (const Case& c : {Case{{1, 3}, ""}, Case{{1, 2, 3}, "ag"}, Case{{3, 8}, "u"}, Case{{4, 6}, "u"},
                          Case{{6, 1, 8, 4, 3, 5, 9, 2}, "GzkFhoI"}, Case{{1, 2, 1, 4}, "ad"}, Case{{5, 7, 5}, "m"},
                          Case{{1, 2, 3, 5, 7, 8, 9, 5, 1, 4, 8}, "aghmstocbk"}}) {
        DotStroke stroke;
        stroke.Begin(c.dots[0]);
        for (std::size_t i = 1; i < c.dots.size(); ++i) stroke.Reach(c.dots[i]);
        // A segment whose letter is held already leaves the stroke on the dot it came from.
        EXPECT_EQ(stroke.letters, c.letters) << c.dots.size() << " dots from " << c.dots[0];
    }
    // The answer reversed matches; one wrong letter, l for a, or one letter too few does not.
    EXPECT_TRUE((DotStroke{.letters = "kbcotsmhga"}.Matches("aghmstocbk")));
    EXPECT_FALSE((DotStroke{.letters = "kbcotsmhgl"}.Matches("aghmstocbk")));
    EXPECT_FALSE((DotStroke{.letters = "aghmstocb"}.Matches("aghmstocbk")));

    // Between the squares of two dots is no dot.
    EXPECT_EQ(DotStroke::DotAt({-100, 100}, {100, 100}, 30), (Int2{-1, 1}));
    EXPECT_EQ(DotStroke::DotAt({-50, 100}, {100, 100}, 30), std::nullopt);
    // Dots are numbered along the rows from the top left with y pointing up, so (-1, 1) is dot 1
    // and (1, -1) is dot 9.
    EXPECT_EQ(DotStroke::Number({1, -1}), 9);
}

// The grid starts at the top left and steps right and down, which makes Dot0 to Dot8 the dots 1 to
// 9 in order. Draw relies on this when it subtracts 1.
constexpr char kPhone[] = R"({"name": "Lock", "size": [700, 520], "ComponentSkip": {},
    "M3Lighthouse2DrawSpell": { "m_OpreationName": "Phone", "m_Trans": "Dots", "m_Interval": [100, 100],
        "m_DotSize": 30, "m_LightImage": "Dots/Dot*", "m_Line": "Dots/Line", "m_LineOver": "Over",
        "m_TitleText": "Title", "m_PhoneBgImage": "Screen" },
    "children": [
      { "name": "Dots", "size": 300, "pos": [0, 60], "Image": {}, "children": [
        { "name": "Dot", "size": 40, "pos": [-100, 100], "Image": {}, "grid": { "count": 9, "columns": 3, "step": [100, -100] } },
        { "name": "Line", "size": [10, 8], "Image": {} } ] },
      { "name": "Over", "size": 10, "active": false },
      { "name": "Title", "size": [300, 40], "pos": [0, 230], "Text": { "text": "" } },
      { "name": "Screen", "size": [200, 100], "pos": [-139, -180], "Image": {} } ] })";

class Phone : public RoomBench {
protected:
    void SetUp() override {
        chapter = 3;
        OpenLock(kPhone);
    }
    // Draws one unbroken stroke through the dots, numbered from 1; the list must not be empty. The
    // step after the release lets the lock judge the stroke before the caller looks at it.
    void Draw(const std::vector<int>& dots) {
        const auto at = [this](int dot) {
            return game.Find(fmt::format("Lock/Dots/Dot{}", dot - 1))->CanvasBounds().Center();
        };
        game.Press(at(dots[0]));
        for (std::size_t i = 1; i < dots.size(); ++i) game.MoveTo(at(dots[i]), 6);
        game.Release();
        game.Step();
    }
};

TEST_F(Phone, AWrongPatternIsWipedAndTheAnswerBackwardsOpensItAndThenItPages) {
    Draw({1, 2, 3});
    EXPECT_EQ(game.TextOf("Lock/Title"), Extension::ToLanguage("3_137"));
    EXPECT_FALSE(game.Get<M3Lighthouse2DrawSpell>("Lock")->Stroke().isStarted);
    // The refusal gives way to the prompt by itself, and the next stroke waits for that.
    game.Wait(2.5s);
    EXPECT_EQ(game.TextOf("Lock/Title"), Extension::ToLanguage("3_117"));

    // These segments spell kbcotsmhga, the ten letters of the answer from last to first.
    Draw({8, 4, 1, 5, 9, 8, 7, 5, 3, 2, 1});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Phone"));
    EXPECT_EQ(openings, 1);

    // Open, a drag pages the screen: a short one falls back, a long one turns the page.
    game.DragBy(game.Find("Lock/Screen")->CanvasBounds().Center(), {60, 0});
    game.Wait(0.5s);
    EXPECT_EQ(game.Find("Lock/Screen")->LocalPosition().x, -139);
    EXPECT_TRUE(game.IsDone("PhoneSmallGame"));
    // The pages rest at -139 and 139, which is 278 apart. A drag of 200 does not cover that, so
    // the screen has to finish the turn by itself.
    game.DragBy(game.Find("Lock/Screen")->CanvasBounds().Center(), {200, 0});
    game.Wait(0.5s);
    EXPECT_EQ(game.Find("Lock/Screen")->LocalPosition().x, 139);
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
