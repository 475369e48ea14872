// Chapter 7's code strips: the codes each draws at set-up, and the hints that show them.

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/layouts.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The position is the digit: marks/a stands for 0 and marks/slate for 9.
constexpr char kDigitSprites[] =
    R"(["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f", "marks/g", "marks/h", "marks/i", "marks/slate"])";

/// A close-up of `strips` strips under the class `type`, with `fields` of its own and `children` beside the strips.
std::string StripLock(const char* type, int strips, const std::string& key, const std::string& fields,
                      const std::string& children = "") {
    // `fields` and `children` are pasted straight after another element, so each must be empty or
    // begin with a comma. They go in as arguments, not as part of the format, so their own braces
    // stay single. `strips` counts both the keys and the strips, which are paired by index.
    return fmt::format(
        R"({{"name": "Lock", "size": [600, 400],
        "{}": {{"m_OpreationName": "C7StripLock", "m_Triggers": "Key*", "m_Key": {}, "m_ItemSpace": 50,
                "m_ContentTrans": "Strip*"{}}},
        "children": [
          {{"name": "Key", "size": 36, "pos": [-240, -160], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "step": [40, 0]}}}},
          {{"name": "Strip", "grid": {{"count": {}, "step": [40, 0]}}}}{}]}})",
        type, key, fields, strips, strips, children);
}

std::string Images(const char* name, int count) {
    return fmt::format(R"(, {{"name": "{}", "size": 20, "Image": {{}}, "grid": {{"count": {}, "step": [20, 0]}}}})",
                       name, count);
}

class DigitStrips : public Testing::Chapter7Bench {
protected:
    /// Taps each strip on to the code, then once more on every strip.
    void Enter(LockSliderText& lock) {
        // The number of taps is the digit itself, so the strips must stand at 0 beforehand. A code
        // of zeros gets no tap at all and leaves the lock as it was.
        for (int strip = 0; strip < Count(lock.m_Key); ++strip) {
            for (int step = 0; step < lock.m_Key[strip]; ++step) lock.Btn_TouchTriggerClick(strip);
        }
        game.Wait(0.5s);
    }
    float StripY(int strip) const { return game.Find(fmt::format("Lock/Strip{}", strip))->LocalPosition().y; }
};

TEST(DoorNumbers, ReadUpsideDownTheirDigitsRunBackwardWithSixAndNineSwapped) {
    struct Case {
        std::vector<int> digits;
        int reading;
    };
    // 8659 backward is 9568, and with 6 and 9 swapped that reads 6598.
    for (const auto& [digits, reading] :
         std::vector<Case>{{{8, 6, 5, 9}, 6598}, {{2, 0, 1, 1}, 1102}, {{6, 9, 0, 1}, 1069}, {{1, 0, 0, 9}, 6001}}) {
        EXPECT_EQ(C7TDoorPasswordLock::GetNumber(digits), reading) << fmt::format("{}", fmt::join(digits, ""));
    }
}

TEST(EightsMarks, CrossOutJustTheSegmentsThatTheDigitLacks) {
    // Upper left, upper right, middle, lower left, lower right.
    const std::vector<std::pair<int, std::string>> cases{{0, "00100"}, {2, "10001"}, {3, "10010"}, {5, "01010"},
                                                         {6, "01000"}, {8, "00000"}, {9, "00010"}};
    // A 1 is a crossed-out segment: 5 lacks the upper right and the lower left, so its marks are
    // 01010. The top and bottom bars have no mark, as all the digits listed light both.
    for (const auto& [digit, marks] : cases) {
        std::string shown;
        for (int mark = 0; mark < M7PPasswordLock::kMarks; ++mark) {
            shown += M7PPasswordLock::IsCrossed(digit, mark) ? '1' : '0';
        }
        EXPECT_EQ(shown, marks) << digit;
    }
}

TEST_F(DigitStrips, TheTowerDoorsCodeIsTheSumOfItsTwoNumbersReadUpsideDownAndOpensOnce) {
    OpenLock(StripLock("C7TDoorPasswordLock", 4, "[1, 2, 3, 4]",
                       fmt::format(R"(, "m_NumberImage1": "First*", "m_NumberImage2": "Second*", "m_NumberSprite": {})",
                                   kDigitSprites),
                       Images("First", 4) + Images("Second", 4)));
    auto* door = game.Get<C7TDoorPasswordLock>("Lock");
    ASSERT_EQ(door->m_MyKey1.size(), 4u);
    // Read upside down, the final 9 becomes a leading 6 and the final 1 a leading 1. The readings
    // lie in the 6000s and the 1000s, so their sum has four digits, one for each strip.
    EXPECT_EQ(door->m_MyKey1.back(), 9);
    EXPECT_EQ(door->m_MyKey2.back(), 1);
    const int sum = C7TDoorPasswordLock::GetNumber(door->m_MyKey1) + C7TDoorPasswordLock::GetNumber(door->m_MyKey2);
    // The least sum is 6001 + 1001 and the greatest 6999 + 1999. The low end needs both numbers to
    // start with a digit other than 0.
    EXPECT_GE(sum, 7002);
    EXPECT_LE(sum, 8998);
    EXPECT_EQ(door->m_Key, (std::vector<int>{sum / 1000, sum / 100 % 10, sum / 10 % 10, sum % 10}));
    EXPECT_EQ(door->m_MyKey, std::vector<int>(4, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(door->m_MyKey1[0], 0);
        EXPECT_TRUE(std::ranges::count(Ch7Layouts::kDoorPool, door->m_MyKey1[i]));
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/First{}", i))->GetSprite(),
                  door->m_NumberSprite[door->m_MyKey1[i]]);
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Second{}", i))->GetSprite(),
                  door->m_NumberSprite[door->m_MyKey2[i]]);
    }

    // Fixed numbers make the code known: 8659 reads 6598 and 2011 reads 1102, which add up to
    // 7700.
    door->SetNumbers({8, 6, 5, 9}, {2, 0, 1, 1});
    EXPECT_EQ(door->m_Key, (std::vector<int>{7, 7, 0, 0}));
    Enter(*door);
    EXPECT_TRUE(game.IsDone("C7StripLock"));
    EXPECT_EQ(openings, 1);
    // One more tap on each strip would move the code on to 8, 8, 1, 1 if the door still took it.
    for (int strip = 0; strip < 4; ++strip) door->Btn_TouchTriggerClick(strip);
    game.Wait(0.5s);
    EXPECT_EQ(door->m_MyKey, (std::vector<int>{7, 7, 0, 0})) << "a solved door's strips stay put";
    EXPECT_EQ(openings, 1);
}

TEST_F(DigitStrips, ATowerDoorSolvedBeforeShowsTheScenesCodeWhileItsNumbersAreDrawnAfresh) {
    // Saved before the scene opens, because the lock must find itself solved at set-up.
    game.PrepareSave("Hollowmere_Mission7", {{"C7StripLock", "1"}});
    OpenLock(StripLock("C7TDoorPasswordLock", 4, "[1, 2, 3, 4]",
                       fmt::format(R"(, "m_NumberImage1": "First*", "m_NumberImage2": "Second*", "m_NumberSprite": {})",
                                   kDigitSprites),
                       Images("First", 4) + Images("Second", 4)));
    const auto* door = game.Get<C7TDoorPasswordLock>("Lock");
    // A strip moves m_ItemSpace = 50 for each digit, so the scene's 1, 2, 3, 4 stand at 50, 100,
    // 150 and 200. No drawn sum is below 7002, so this cannot be the code of the numbers shown
    // beside it.
    for (int strip = 0; strip < 4; ++strip) EXPECT_FLOAT_EQ(StripY(strip), 50.f * (strip + 1)) << strip;
    EXPECT_EQ(door->m_MyKey1.back(), 9);
}

TEST_F(DigitStrips, TheEightsDrawTheirDigitsFromThePoolAndTheLidCrossesOutTheirMissingSegments) {
    // Six digits with five marks each need the thirty Mark images.
    OpenLock(StripLock("M7PPasswordLock", 6, "[0, 0, 0, 0, 0, 1]", R"(, "m_XImage": "Mark*")", Images("Mark", 30)));
    auto* eights = game.Get<M7PPasswordLock>("Lock");
    ASSERT_EQ(eights->m_Key.size(), 6u);
    for (int position = 0; position < 6; ++position) {
        const int digit = eights->m_Key[position];
        EXPECT_TRUE(std::ranges::count(Ch7Layouts::kEightsPool, digit)) << digit;
        for (int mark = 0; mark < M7PPasswordLock::kMarks; ++mark) {
            // The marks run digit by digit: mark 3 of position 2 is Mark13. One that is not
            // crossed stays transparent.
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Mark{}", 5 * position + mark))->Alpha(),
                      M7PPasswordLock::IsCrossed(digit, mark) ? 1.f : 0.f)
                << position << " " << mark;
        }
    }
    Enter(*eights);
    EXPECT_EQ(game.IsDone("C7StripLock"), eights->m_Key != std::vector<int>(6, 0))
        << "an all-zero draw is the start, which opens nothing by itself";
}

TEST_F(DigitStrips, TheMagicLanternShufflesTheScenesValuesAndPaintsEachPlacesSlide) {
    OpenLock(StripLock("M7SMagicRoomLock", 5, "[0, 1, 2, 3, 4]",
                       fmt::format(R"(, "m_TipsImage": "Tip*", "m_TipsSprite": {})", kDigitSprites), Images("Tip", 5)));
    auto* lantern = game.Get<M7SMagicRoomLock>("Lock");
    // Read in place order for the slides first and sorted only afterwards, since the shuffle may
    // change the order but not the set of values.
    std::vector<int> values = lantern->m_Key;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Tip{}", i))->GetSprite(), lantern->m_TipsSprite[values[i]]) << i;
    }
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4}));
    Enter(*lantern);
    // The values are 0 to 4 once each, so the code cannot be all zeros and Enter opens the lock
    // whatever the draw.
    EXPECT_TRUE(game.IsDone("C7StripLock"));
}

TEST_F(DigitStrips, TheRecordChestDrawsFourDigitsThatItsStripsOpen) {
    OpenLock(StripLock("M7MRPasswordLock", 4, "[0, 0, 0, 1]", ""));
    auto* chest = game.Get<M7MRPasswordLock>("Lock");
    ASSERT_EQ(chest->m_Key.size(), 4u);
    for (const int digit : chest->m_Key) EXPECT_TRUE(digit >= 0 && digit <= 9) << digit;
    Enter(*chest);
    // Unlike the lantern's, this draw may be all zeros, for which Enter makes no tap and the chest
    // stays shut, so the expected result depends on the code drawn.
    EXPECT_EQ(game.IsDone("C7StripLock"), chest->m_Key != std::vector<int>(4, 0));
}

}  // namespace
}  // namespace Hollowmere
