// The memorial room's stele, four coupled stones brought to the heights of the rubbing, and the rubbing itself.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/stele.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// Tests the stones' tap arithmetic on a bare board, then a lock opened from a scene written as
// text, then a chapter where another panel shows the drawn heights as pictures. Tapped plays its
// taps on a copy of the heights, so one starting row serves many expectations. SteleScene feeds
// both the Stele fixture and the chapter. The lock tests compare m_MyKey, the heights as they
// stand, with m_Key, the wanted ones, and with the places of the stones.
std::vector<int> Tapped(std::vector<int> heights, std::initializer_list<int> stones, int maxKey = kSteleHeights) {
    for (const int stone : stones) SteleBoard::Tap(heights, stone, maxKey);
    return heights;
}

TEST(SteleRule, TapsMoveTheCoupledStonesRoundAndFromAllZeroEveryHeightIsReachedInTwelveTaps) {
    const std::vector<int> zero(kSteleStones, 0);
    EXPECT_EQ(Tapped(zero, {1}), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(Tapped(zero, {0, 0, 0, 0}), zero);
    EXPECT_EQ(Tapped(zero, {0, 2}), Tapped(zero, {2, 0}));
    EXPECT_EQ(Tapped({0, 0, 0, 0, 0}, {4}), (std::vector<int>{0, 0, 0, 0, 1})) << "past the fourth, only itself";
    EXPECT_EQ(Tapped({0, 0, 0}, {1}), (std::vector<int>{2, 1, 0})) << "stones past the end are left out";

    int most = 0;
    for (int code = 0; code < 256; ++code) {
        // Reads code as four base-4 digits, lowest first: 27 is 3 + 2 * 4 + 1 * 16 and gives {3,
        // 2, 1, 0}. The last digit needs no remainder because code stays below 256.
        const std::vector<int> goal{code % 4, code / 4 % 4, code / 16 % 4, code / 64};
        const auto taps = Rules::Search(SteleBoard{.heights = zero, .goal = goal, .maxKey = kSteleHeights});
        ASSERT_TRUE(taps) << fmt::format("{}", fmt::join(goal, " "));
        most = std::max(most, Count(*taps));
    }
    // Four taps of one stone cancel out and the order of taps does not matter, so a shortest
    // answer taps each of the four stones at most 3 times.
    EXPECT_LE(most, 12);

    EXPECT_TRUE(SteleBoard::CanDraw(kSteleStones, kSteleHeights));
    EXPECT_FALSE(SteleBoard::CanDraw(1, 5)) << "five taps on one stone of five heights bring it back to 0";
}

/// The stele as planned, or with other counts of heights, 40 apart, and stones.
std::string SteleScene(int heights = kSteleHeights, int stones = kSteleStones) {
    std::vector<int> ys(kSteleHeightY.begin(), kSteleHeightY.end());
    // For fewer heights this cuts the list; for more it pads with zeros, which the loop below
    // replaces one after another, each from the y before it.
    ys.resize(heights);
    for (int height = kSteleHeights; height < heights; ++height) ys[height] = ys[height - 1] + 40;
    // Doubled braces come out of fmt as single ones. The stone count goes in twice because the
    // panel's row and the row under Main must match stone for stone.
    return fmt::format(R"({{"name": "Lock", "size": [500, 300], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C7MRSteleLock": {{"m_OpreationName": "C7SteleLock", "m_Triggers": "Stone*", "m_MoveTrans": "Stone*",
            "m_MainMoveTrans": "Main/Stone*", "m_Key": [{}], "m_MaxKey": {}, "m_MoveY": [{}]}},
        "children": [
          {{"name": "Stone", "size": 60, "pos": [-150, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "step": [100, 0]}}}},
          {{"name": "Main", "pos": [0, -200], "children": [{{"name": "Stone", "size": 20, "pos": [-60, 0],
            "Image": {{}}, "grid": {{"count": {}, "step": [40, 0]}}}}]}}]}})",
                       fmt::join(std::vector<int>(stones, 0), ", "), heights, fmt::join(ys, ", "), stones, stones);
}

class Stele : public Testing::Chapter7Bench {
protected:
    void Open() {
        OpenLock(SteleScene());
        lock = game.Get<C7MRSteleLock>("Lock");
    }
    Vec2 Place(const std::string& stone) const { return game.Find("Lock/" + stone)->AnchoredPosition(); }
    /// Both copies of every stone at their own x and the y of the height the lock has them at.
    void ExpectStonesAt(const std::vector<int>& heights) const {
        // The x values repeat the scene's grids: stone 2 stands at -150 + 200 = 50 in the panel
        // and at -60 + 80 = 20 under Main. Change them together.
        for (int stone = 0; stone < kSteleStones; ++stone) {
            const float y = static_cast<float>(kSteleHeightY[heights[stone]]);
            EXPECT_EQ(Place(fmt::format("Stone{}", stone)), Vec2(-150.f + 100 * stone, y)) << stone;
            EXPECT_EQ(Place(fmt::format("Main/Stone{}", stone)), Vec2(-60.f + 40 * stone, y)) << stone;
        }
    }

    C7MRSteleLock* lock = nullptr;
};

TEST_F(Stele, TheWantedHeightsAreNeverAllZeroAndTheSearchedTapsOpenItOnce) {
    Open();
    for (int draw = 0; draw < 200; ++draw) {
        // Round 0 checks the key drawn while the lock opened, since the scene itself wrote only
        // zeros.
        if (draw > 0) lock->RandomKey();
        ASSERT_EQ(Count(lock->m_Key), kSteleStones);
        EXPECT_TRUE(std::ranges::any_of(lock->m_Key, [](int height) { return height != 0; }));
        EXPECT_TRUE(std::ranges::all_of(lock->m_Key, [](int height) { return height >= 0 && height < kSteleHeights; }));
    }
    ExpectStonesAt(lock->m_MyKey);

    game.Tap("Lock/Stone1");
    EXPECT_EQ(Place("Main/Stone0").y, kSteleHeightY[2]) << "the room's copy at once";
    game.Wait(0.4s);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{2, 1, 0, 3}));
    ExpectStonesAt(lock->m_MyKey);

    // The search starts from the present heights, so the tap on Stone1 needs no undoing first.
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    for (const int stone : *taps) {
        // Checked before every tap, the last included, so only the final tap may open the lock.
        EXPECT_EQ(openings, 0);
        game.Tap(fmt::format("Lock/Stone{}", stone));
        game.Wait(0.1s);
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7SteleLock"));
    ExpectStonesAt(lock->m_Key);
    // Calling the lock directly goes round the buttons, so the lock itself has to refuse. A reset
    // that went through would leave all zeros, which m_Key never is.
    lock->Btn_TriggerClick(0);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, lock->m_Key) << "solved, it takes no tap and no reset";
}

TEST_F(Stele, AResetWhileTheStonesRiseEndsTheRiseWithEveryStoneAtZero) {
    Open();
    game.Tap("Lock/Stone0");
    game.Tap("Lock/Stone3");
    game.Wait(0.1s);
    lock->LockReset();
    // Long enough for a rise that the reset failed to stop to carry its stone away from zero and
    // be noticed.
    game.Wait(0.4s);
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kSteleStones, 0));
    ExpectStonesAt(lock->m_MyKey);
}

TEST_F(Stele, HeightsThatNoDrawCouldLeaveNotAllZeroAreRefusedRatherThanDrawnForEver) {
    OpenLock(SteleScene(5, 1));
    EXPECT_TRUE(game.HasLogged("lets every draw end"));
    EXPECT_TRUE(game.Get<C7MRSteleLock>("Lock")->HasBadData());
    game.ClearLog();
}

/// A chapter whose root names the stele in the memorial room, with the rubbing in the pavilion.
std::string Chapter() {
    // The stele's scene goes in as an argument, so fmt does not parse its braces again. The
    // screed's stones start on marks/e, which m_Sprite lacks, so a stone left without its picture
    // is noticed.
    return fmt::format(R"({{"name": "Mission7", "Mission7": {{"m_P1Panel": ["Pavilion"], "m_C7MRSteleLock": "Lock"}},
  "children": [
    {{"name": "Pavilion", "MPanelBase": {{}}, "children": [
      {{"name": "Opener", "size": 50, "pos": [0, 100], "Button": {{"onClick": "Screed.Btn_Open"}}}},
      {{"name": "Screed", "size": [400, 300], "QNW_7ZT__Screed": {{"m_Image": "Stone*",
          "m_Sprite": ["marks/a", "marks/b", "marks/c", "marks/d"]}},
        "children": [{{"name": "Stone", "size": 10, "Image": {{"sprite": "marks/e"}},
          "grid": {{"count": {}, "step": [60, 0]}}}}]}}]}},
    {{"name": "MemorialRoom", "MPanelBase": {{}}, "children": [{}]}}]}})",
                       kSteleStones, SteleScene());
}

class Screed : public Testing::Chapter7Bench {
protected:
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Image* stone : game.Get<QNW_7ZT__Screed>("Screed")->m_Image)
            shown.push_back(stone->GetSprite()->name);
        return shown;
    }
};

TEST_F(Screed, TheRubbingShowsTheSteleDrawingAndOutsideTheChapterItsOwnPictures) {
    game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", "Pavilion"}});
    game.OpenFixture(Chapter(), chapter);
    game.Wait(1s);
    game.TapWhenReady("Pavilion/Opener");
    game.Wait(1s);
    const auto* stele = game.Get<C7MRSteleLock>("Lock");
    std::vector<std::string> wanted;
    // The height is the index of the picture: heights {2, 0, 3, 1} want marks/c, marks/a, marks/d
    // and marks/b.
    for (const int height : stele->m_Key) wanted.push_back(fmt::format("marks/{}", "abcd"[height]));
    EXPECT_EQ(Shown(), wanted);
    EXPECT_EQ(game.Find("Screed/Stone0")->Size(), game.Get<Image>("Screed/Stone0")->GetSprite()->size)
        << "at the picture's own size";
    game.Restart();

    // With no Mission7 root there is no stele to read, and the pictures must stay on marks/e as
    // the scene set them.
    OpenRoom(R"("MPanelBase": {})", R"({"name": "Opener", "size": 50, "pos": [0, 100],
        "Button": {"onClick": "Screed.Btn_Open"}}, {"name": "Screed", "size": [400, 300], "QNW_7ZT__Screed": {
        "m_Image": "Stone*", "m_Sprite": ["marks/a", "marks/b"]}, "children": [{"name": "Stone", "size": 10,
        "Image": {"sprite": "marks/e"}, "grid": {"count": 4, "step": [60, 0]}}]})");
    game.TapWhenReady("Opener");
    game.Wait(1s);
    EXPECT_TRUE(game.Get<QNW_7ZT__Screed>("Screed")->IsShown());
    EXPECT_EQ(Shown(), std::vector<std::string>(4, "marks/e"));
}

}  // namespace
}  // namespace Hollowmere
