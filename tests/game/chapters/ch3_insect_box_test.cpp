// The insect box: six circles of three that share places, dealt at random.

#include <fmt/core.h>

#include "game/chapters/ch3/insect_box.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::ExpectProved;
using Testing::RoomBench;

// Each circle lists its places in turning order: a play moves the value on the first place to the
// second, the second to the third, and the third back to the first. Neighbouring circles share a
// place, such as 4 in circles 0 and 3, and that is how insects cross the box.
const std::vector<std::vector<int>> kCircles = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {7, 4, 8}, {8, 5, 9}, {9, 6, 10}};
// Insects 0 to 3 belong on the top row and 4 to 7 on the bottom one. The three middle places end
// empty, which is written as -1.
const std::vector<int> kGoal = {0, 1, 2, 3, -1, -1, -1, 4, 5, 6, 7};

TEST(InsectBoxRules, EveryArrangementOfTheEightInsectsCanBeTurnedHome) {
    // Four pairs are swapped and the middle is empty. Circle 0 then sends the 1 from place 0 to
    // place 1, the 0 from place 1 to place 4, and the empty value from place 4 to place 0.
    InsectCircles box{.values = {1, 0, 3, 2, -1, -1, -1, 5, 4, 7, 6}, .goal = kGoal, .circles = kCircles};
    box.Play(0);
    EXPECT_THAT(box.values, ElementsAre(-1, 1, 3, 2, 0, -1, -1, 5, 4, 7, 6)) << "each value one place on";
    box.Play(3);
    EXPECT_THAT(box.values, ElementsAre(-1, 1, 3, 2, 5, -1, -1, 4, 0, 7, 6)) << "circle 3 carries on what 0 put there";

    // Eleven places, three of them alike: 11! / 3! arrangements, and the circles reach every one.
    EXPECT_EQ(box.CountSolvable(), 6'652'800u);
    ExpectProved(box, "a turned deal");
}

// Places: four above, three between, four below; each circle's trigger at its middle.
std::string Box() {
    const std::vector<std::pair<int, int>> places = {{-150, 100}, {-50, 100}, {50, 100},  {150, 100},
                                                     {-100, 0},   {0, 0},     {100, 0},   {-150, -100},
                                                     {-50, -100}, {50, -100}, {150, -100}};
    std::string gems, circles;
    // Gem and place share a number at the start, so Gem n begins on place n. The tests rely on
    // this when they compare the two.
    for (int gem = 0; gem < 11; ++gem) {
        gems += fmt::format(R"({{ "name": "Gem{}", "size": 40, "pos": [{}, {}], "Image": {{}}, "children": [
            {{ "name": "insect", "size": 30, "Image": {{}} }} ] }}, )",
                            gem, places[gem].first, places[gem].second);
    }
    for (int circle = 0; circle < 6; ++circle) {
        // Circle 4 is the middle one of the lower row, at (0, -70). Its curve point lies 60
        // further out, at (0, -130), while those of the upper circles lie 60 above.
        const int x = -100 + 100 * (circle % 3), y = circle < 3 ? 70 : -70;
        circles += fmt::format(R"({{ "name": "Circle{}", "size": 20, "pos": [{}, {}], "Image": {{}}, "Button": {{}} }},
            {{ "name": "Curve{}", "size": 4, "pos": [{}, {}] }}, )",
                               circle, x, y, circle, x, y + (circle < 3 ? 60 : -60));
    }
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C3L3BoxRotateLock": {{ "m_OpreationName": "Insects",
            "m_RotateArrays": [[0, 1, 4], [1, 2, 5], [2, 3, 6], [7, 4, 8], [8, 5, 9], [9, 6, 10]],
            "m_Gem": "Gem*", "m_Key": [0, 1, 2, 3, -1, -1, -1, 4, 5, 6, 7], "m_Triggers": "Circle*",
            "m_InsectSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f", "marks/g", "marks/h"],
            "m_InsectLightImage": "Light*", "m_CurveTect": "Curve*", "m_InsectItem": "InsectIn" }},
        "children": [ {} {}
          {{ "name": "Light", "size": 10, "pos": [-200, 180], "Image": {{}}, "grid": {{ "count": 8, "step": [40, 0] }} }},
          {{ "name": "InsectIn", "OperationItem": {{ "m_OperationName": "UseInsect2" }} }} ] }})",
                       gems, circles);
}

class InsectBox : public RoomBench {
protected:
    void SetUp() override {
        OpenLock(Box());
        lock = game.Get<C3L3BoxRotateLock>("Lock");
    }

    // Repeats the positions that Box lays out, so the two lists must be changed together.
    Vec2 Place(int slot) const {
        const Vec2 places[] = {{-150, 100}, {-50, 100},   {50, 100},   {150, 100}, {-100, 0},  {0, 0},
                               {100, 0},    {-150, -100}, {-50, -100}, {50, -100}, {150, -100}};
        return places[slot];
    }
    // The number stays with the gem as it moves. It names the place where the gem was dealt, not
    // the one where it stands now.
    Engine::Node* Gem(int gem) const { return game.Find(fmt::format("Lock/Gem{}", gem)); }
    float InsectAlpha(int gem) const { return game.Get<Image>(fmt::format("Lock/Gem{}/insect", gem))->Alpha(); }

    C3L3BoxRotateLock* lock = nullptr;
};

TEST_F(InsectBox, InsectTwoShowsOnTheGemDealtItWhereverItHasGone) {
    const std::vector<int> dealt = lock->Board().values;
    // Insect 2 is the one that the box's item brings back, so its gem is dealt without a visible
    // insect. The index found in the deal is also the gem's number, as nothing has turned yet.
    const int gem = static_cast<int>(std::ranges::find(dealt, 2) - dealt.begin());
    EXPECT_EQ(InsectAlpha(gem), 0) << "it is not back yet";
    // Turn its circle, so that another gem now stands on the place it was dealt.
    const int circle = gem < 3 ? gem : gem == 3 ? 2 : gem - 4;
    game.Tap(fmt::format("Lock/Circle{}", circle));
    game.Wait(0.8s);
    // Were the gem still on its own place, the check below could not tell a lookup by gem from a
    // lookup by place.
    ASSERT_NE(Gem(gem)->LocalPosition(), Place(gem));
    lock->ShowInsect();
    game.Wait(1.2s);
    EXPECT_EQ(InsectAlpha(gem), 1);
}

TEST_F(InsectBox, AResetMidTurnLeavesEveryGemOnItsPlaceAndLaterTurnsLandOnPlaces) {
    // A copy of the deal, turned by the rules alone, tells what the board must hold after the one
    // tap that counts.
    InsectCircles turned = lock->Board();
    turned.Play(0);
    game.Tap("Lock/Circle0");
    game.Wait(0.2s);
    game.Tap("Lock/Circle1");
    // The values have already moved on 0.2 s into the turn, while the gems are still travelling.
    // Position and board therefore disagree until the turn ends.
    EXPECT_EQ(lock->Board().values, turned.values) << "a tap while a circle turns is ignored";
    UIRoot::Instance().Btn_Reset();
    game.Wait(1s);
    // Compared exactly, because a gem left between places by the interrupted turn would carry that
    // offset into later turns.
    for (int gem = 0; gem < 11; ++gem) EXPECT_EQ(Gem(gem)->LocalPosition(), Place(gem)) << "gem " << gem;
    EXPECT_FALSE(lock->IsMoving());

    // Two circles that share place 1 are turned one after the other. The second has to pick up the
    // gem that the first brought there, which fails if the reset left the old order behind.
    game.Tap("Lock/Circle0");
    game.Wait(0.7s);
    game.Tap("Lock/Circle1");
    game.Wait(0.7s);
    // Gem 0 went to place 1 and on with circle 1 to place 2; gem 1 to place 4; gem 2 to place 5; gem 4 to 0.
    EXPECT_EQ(Gem(0)->LocalPosition(), Place(2));
    EXPECT_EQ(Gem(1)->LocalPosition(), Place(4));
    EXPECT_EQ(Gem(2)->LocalPosition(), Place(5));
    EXPECT_EQ(Gem(4)->LocalPosition(), Place(0));
}

TEST_F(InsectBox, TurnedHomeItOpensOnceWithEveryLightOn) {
    // The deal is random, so the moves are worked out from the board as it lies. An empty result
    // stops the test before it is dereferenced.
    const auto moves = Rules::Solve(lock->Board());
    ASSERT_TRUE(moves);
    for (const int circle : *moves) {
        game.Tap(fmt::format("Lock/Circle{}", circle));
        // Long enough for the circle to come to rest. A tap sent earlier would be ignored, and the
        // rest of the solution would then go wrong.
        game.Wait(0.6s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Insects"));
    EXPECT_EQ(openings, 1);
    for (int light = 0; light < 8; ++light) EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Light{}", light))->Alpha(), 1);
}

}  // namespace
}  // namespace Hollowmere
