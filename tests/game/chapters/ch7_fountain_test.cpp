// The pavilion's fountain: bottles poured into three basins, each wanting the mix that its rim's swatches show.

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/fountain.h"
#include "game/chapters/ch7/layouts.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Ch7Layouts::kFountainBottles;

// Drives the fountain lock through whole pours, and checks the colour arithmetic beneath it
// without a scene. FountainScene builds the lock from the bottles and tints in Ch7Layouts, Open
// loads it, and Pour uses a bottle on a basin and lets the pour finish. The tests then compare two
// views of a basin: its mix code in m_MyKey, and the colours of its water and of the smaller copy
// under Main. Open must come before anything that touches the lock.
std::vector<Color> PlannedTints() {
    std::vector<Color> tints;
    for (const std::string_view hex : Ch7Layouts::kFountainTints) tints.push_back(*Color::Parse(hex));
    return tints;
}

// Doubled braces come out of fmt::format as single JSON braces, so only the six bare pairs take
// arguments: three bottles, then three tints in the same order. Each grid of three yields names
// numbered from 0, such as Basin0 to Basin2, which the tests look up by path. The basins stand at
// x = -200, 0 and 200, the same x values as the points in m_BottleMovePaint.
std::string FountainScene() {
    // The scene tints the basins white: an empty basin must still show no water.
    return fmt::format(
        R"({{"name": "Lock", "size": [700, 460],
        "C7PFountainLock": {{"m_OpreationName": "C7FountainLock", "m_Triggers": "Basin*", "m_SpriteImage": "Water*",
            "m_MainSpriteImage": "Main/Water*", "m_Compound1Image": "SwatchA*", "m_Compound1Image2": "SwatchB*",
            "m_MoveBottle": "Bottle", "m_BottleImage": "Bottle/Picture", "m_WaterImage": "Bottle/Stream",
            "m_BottleSprite": ["marks/a", "marks/b", "marks/c"], "m_WaterSprite": ["marks/d", "marks/e", "marks/f"],
            "m_BottleMovePaint": [[-200, 120], [0, 120], [200, 120]], "m_MyKey": [0, 0, 0],
            "m_ItemName": ["{}", "{}", "{}"], "m_Color": ["{}", "{}", "{}"]}},
        "children": [
          {{"name": "Basin", "size": 120, "pos": [-200, -60], "Image": {{"color": "#ffffff10"}}, "Button": {{}},
            "grid": {{"count": 3, "step": [200, 0]}}}},
          {{"name": "Water", "size": 80, "pos": [-200, -60], "Image": {{"touch": false}},
            "grid": {{"count": 3, "step": [200, 0]}}}},
          {{"name": "SwatchA", "size": 16, "pos": [-220, -140], "Image": {{"touch": false}},
            "grid": {{"count": 3, "step": [200, 0]}}}},
          {{"name": "SwatchB", "size": 16, "pos": [-180, -140], "Image": {{"touch": false}},
            "grid": {{"count": 3, "step": [200, 0]}}}},
          {{"name": "Bottle", "pos": [300, 160], "children": [
            {{"name": "Picture", "size": 40, "Image": {{"touch": false}}}},
            {{"name": "Stream", "size": 20, "pos": [0, -40], "Image": {{"touch": false, "color": "#ffffff00"}}}}]}},
          {{"name": "Main", "pos": [0, 200], "children": [
            {{"name": "Water", "size": 20, "pos": [-40, 0], "Image": {{}}, "grid": {{"count": 3, "step": [40, 0]}}}}]}}]}})",
        kFountainBottles[0], kFountainBottles[1], kFountainBottles[2], Ch7Layouts::kFountainTints[0],
        Ch7Layouts::kFountainTints[1], Ch7Layouts::kFountainTints[2]);
}

TEST(FountainWater, PouringMixesTwoColoursAndEmptiesOnAnyOther) {
    struct Case {
        int held, poured, result;
    };
    // A code has one decimal digit per colour: 1, 10 or 100. Pouring 10 onto 1 gives 11, and
    // repeating a lone colour leaves its code alone. Once two colours are in, a further pour gives
    // 0 even if that colour is already there, as 11 + 10 shows.
    for (const auto [held, poured, result] : std::vector<Case>{{0, 1, 1},
                                                               {1, 1, 1},
                                                               {1, 10, 11},
                                                               {100, 1, 101},
                                                               {10, 100, 110},
                                                               {11, 10, 0},
                                                               {11, 100, 0},
                                                               {101, 10, 0}}) {
        EXPECT_EQ(FountainWater::GetAddColor(held, poured), result) << held << " + " << poured;
    }
}

TEST(FountainWater, ThePlannedTintsAndTheirMixesLookUnlikeEachOther) {
    EXPECT_TRUE(FountainWater::AreDistinct(PlannedTints()));
    // Pure red and yellow: their mix tops out at yellow.
    EXPECT_FALSE(FountainWater::AreDistinct({{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}));
}

class Fountain : public Testing::Chapter7Bench {
protected:
    // Called by each test rather than from SetUp, so that a test can prepare a save before the
    // lock is created.
    void Open() {
        OpenLock(FountainScene());
        lock = game.Get<C7PFountainLock>("Lock");
    }
    // With "Main/" as where, reads the small copy of the same basin's water instead of the basin
    // itself.
    Color Water(int basin, const char* where = "") const {
        return game.Get<Image>(fmt::format("Lock/{}Water{}", where, basin))->GetColor();
    }
    /// Pours colour `colour` into `basin` and waits for the bottle to come home.
    void Pour(int colour, int basin) {
        // The index chooses the bottle, and because the scene lists bottles and tints in one
        // order, it also matches m_Color.
        game.UseItem(kFountainBottles[colour], fmt::format("Lock/Basin{}", basin), 0.1s);
        game.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds));
    }
    Vec2 BottleAt() const { return game.Find("Lock/Bottle")->AnchoredPosition(); }

    C7PFountainLock* lock = nullptr;
};

TEST_F(Fountain, BasinsStartEmptyAndTheRimsShowEachBasinsMix) {
    Open();
    // A copy, because it is sorted below while the lock's own key must keep its basin order.
    std::vector<int> wanted = lock->m_Key;
    for (int basin = 0; basin < 3; ++basin) {
        EXPECT_EQ(Water(basin), (Color{0, 0, 0, 0})) << basin;
        EXPECT_EQ(Water(basin, "Main/"), (Color{0, 0, 0, 0})) << basin;
        // Compounds splits a two-colour code into two indices into m_Color, one for each swatch on
        // the rim.
        const auto [first, second] = FountainWater::Compounds(wanted[basin]);
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/SwatchA{}", basin))->GetColor(), lock->m_Color[first]);
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/SwatchB{}", basin))->GetColor(), lock->m_Color[second]);
    }
    // Which basin wants which mix is left open. Sorting checks only that each pair of colours is
    // wanted exactly once: 1 + 10, 1 + 100 and 10 + 100.
    std::ranges::sort(wanted);
    EXPECT_EQ(wanted, (std::vector<int>{11, 101, 110}));
}

TEST_F(Fountain, ABasinTappedWithNoBottleSaysSoAndPoursNothing) {
    Open();
    game.Tap("Lock/Basin1");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_515"));
    EXPECT_FALSE(lock->IsPouring());
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{0, 0, 0}));
}

TEST_F(Fountain, AWrongColourEmptiesTheBasinAndTheSameColourTwiceDoublesItsTint) {
    Open();
    const std::vector<Color> tints = PlannedTints();
    Pour(0, 0);
    // The second pour shows that code and tint are separate: the code stays 1 while the tint is
    // added to itself.
    Pour(0, 0);
    EXPECT_EQ(lock->m_MyKey[0], 1);
    EXPECT_EQ(Water(0), FountainWater::Add(tints[0], tints[0]));
    Pour(1, 0);
    EXPECT_EQ(lock->m_MyKey[0], 11);
    // The basin holds 11, so the third colour, 100, takes it back to 0 and both waters must turn
    // transparent again.
    Pour(2, 0);
    EXPECT_EQ(lock->m_MyKey[0], 0);
    EXPECT_EQ(Water(0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Water(0, "Main/"), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(Fountain, ItOpensOnceTheLastBottleIsHomeAndThenTakesNoMorePours) {
    Open();
    // Read before the first pour, while the bottle is at rest, to tell later whether it has come
    // back.
    const Vec2 home = BottleAt();
    for (int basin = 0; basin < 3; ++basin) {
        const auto [first, second] = FountainWater::Compounds(lock->m_Key[basin]);
        Pour(first, basin);
        if (basin < 2) {
            Pour(second, basin);
            // Each colour belongs to two of the three mixes, so a bottle that vanished after one
            // pour would leave a later basin impossible to fill.
            EXPECT_TRUE(game.HasItem(kFountainBottles[second])) << "pouring does not use a bottle up";
            continue;
        }
        // The last pour is done by hand, since Pour would wait past the moment to be checked. The
        // first wait stops 0.3 s short of kPourSeconds, with the mix complete but the bottle still
        // away; the next 0.5 s carries it past the end.
        game.UseItem(kFountainBottles[second], "Lock/Basin2", 0.1s);
        game.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds - 0.3f));
        EXPECT_FALSE(game.IsDone("C7FountainLock")) << "the bottle is still on its way back";
        EXPECT_NE(BottleAt(), home);
        game.Wait(0.5s);
    }
    EXPECT_EQ(BottleAt(), home);
    EXPECT_TRUE(game.IsDone("C7FountainLock"));
    EXPECT_EQ(openings, 1);
    for (int basin = 0; basin < 3; ++basin) {
        const auto [first, second] = FountainWater::Compounds(lock->m_Key[basin]);
        EXPECT_EQ(Water(basin), FountainWater::Add(lock->m_Color[first], lock->m_Color[second])) << basin;
        EXPECT_EQ(Water(basin, "Main/"), Water(basin)) << basin;
    }

    const std::vector<int> solved = lock->m_MyKey;
    // Calls the click handler directly, then waits a full pour's length so that a pour started by
    // mistake would show in the key or the opening count.
    lock->Btn_TouchTriggerClick(0);
    game.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds));
    EXPECT_EQ(lock->m_MyKey, solved);
    EXPECT_FALSE(lock->IsPouring());
    EXPECT_EQ(openings, 1);
}

TEST_F(Fountain, ASkipDuringAPourOpensItOnceAndGivesTouchBack) {
    Open();
    game.UseItem(kFountainBottles[0], "Lock/Basin0", 0.1s);
    // An assertion that stops the test, because without a pour under way the rest would only check
    // an ordinary skip.
    ASSERT_TRUE(lock->IsPouring());
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.IsInputBlocked());
    // Basin 0 was empty, so the first colour alone leaves code 1 and its plain tint.
    EXPECT_EQ(lock->m_MyKey[0], 1) << "the pour under way still ends as its water shows";
    EXPECT_EQ(Water(0), lock->m_Color[0]);
}

TEST_F(Fountain, ASolvedFountainShowsEachBasinWithItsMix) {
    // The save has to be in place before Open, so that the lock is already solved when it is
    // created. No bottle is poured here, so the colours can only come from the key.
    game.PrepareSave("Hollowmere_Mission7", {{"C7FountainLock", "1"}});
    Open();
    for (int basin = 0; basin < 3; ++basin) {
        const auto [first, second] = FountainWater::Compounds(lock->m_Key[basin]);
        EXPECT_EQ(Water(basin), FountainWater::Add(lock->m_Color[first], lock->m_Color[second])) << basin;
        EXPECT_EQ(Water(basin, "Main/"), Water(basin)) << basin;
    }
}

}  // namespace
}  // namespace Hollowmere
