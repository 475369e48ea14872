// The office bomb: a code of symbols found from how many slots are right after each confirm, in nine tries.

#include <set>

#include "engine/base/lists.h"
#include "tests/game/chapters/ch5_office_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Bomb = Testing::OfficeBench<Testing::Chapter5Talk>;

// The code is read before each `RandomKey`, so the first of the forty codes is the one the office
// opened with and the others come from redraws. Putting a code into a set drops equal symbols, so
// a set of four proves that no two slots share one.
TEST_F(Bomb, CodesNeverRepeatASymbolAndARetryDrawsANewOne) {
    OpenOffice(100, true);
    std::set<std::vector<int>> codes;
    for (int draw = 0; draw < 40; ++draw) {
        const std::vector<int> code = bomb->Code();
        ASSERT_EQ(code.size(), 4u);
        EXPECT_EQ(std::set(code.begin(), code.end()).size(), 4u) << "a symbol twice";
        for (const int symbol : code) EXPECT_LT(symbol, 5);
        codes.insert(code);
        bomb->RandomKey();
    }
    // Four different symbols out of five can be placed in 5 * 4 * 3 * 2 = 120 orders, so forty
    // draws may repeat some codes. The low bound allows for that and still catches a redraw that
    // keeps giving the same few.
    EXPECT_GT(codes.size(), 10u);
}

TEST_F(Bomb, EachConfirmSpendsATryAndCountsTheRightPlacesAndTheOthers) {
    OpenOffice(100, true);
    const std::vector<int> code = bomb->Code();
    EXPECT_EQ(game.TextOf("Lock/Tries"), "Tries left: 9");
    // The row of 0s is counted too, before any confirm.
    const int zeros = static_cast<int>(std::ranges::count(code, 0));
    // With no symbol twice in a code, `zeros` is 0 or 1. Count0 holds the slots that are right and
    // Count1 the rest, so the two add up to 4.
    EXPECT_EQ(game.TextOf("Lock/Count0"), std::to_string(zeros));
    EXPECT_EQ(game.TextOf("Lock/Count1"), std::to_string(4 - zeros));

    std::vector<int> guess = code;
    // Adding 1 modulo 5 gives a symbol that is sure to differ from the right one: a code of 4 0 2
    // 1 becomes 0 0 3 1. Slots 1 and 3 stay right, hence 2 and 2 below.
    guess[0] = (code[0] + 1) % 5;
    guess[2] = (code[2] + 1) % 5;
    EnterCode(guess);
    EXPECT_EQ(game.TextOf("Lock/Count0"), std::to_string(zeros)) << "a tap does not test the code";
    game.Tap("Lock/Confirm");
    EXPECT_EQ(game.TextOf("Lock/Tries"), "Tries left: 8");
    for (const char* right : {"Lock/Count0", "MainCount0"}) EXPECT_EQ(game.TextOf(right), "2");
    for (const char* wrong : {"Lock/Count1", "MainCount1"}) EXPECT_EQ(game.TextOf(wrong), "2");
    EXPECT_EQ(openings, 0);

    EnterCode(code);
    // Checked before the confirm: the mirror outside the lock follows the taps, not the test of
    // the code.
    EXPECT_EQ(game.Get<Image>("Mirror1")->GetSprite(), game.Get<Image>("Lock/Slot1")->GetSprite());
    game.Tap("Lock/Confirm");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C5BombLock"));
    EXPECT_EQ(openings, 1);
}

TEST_F(Bomb, TheLastTryOpensItWithTheCodeAndOtherwiseSetsItOffWithTimeLeft) {
    for (const bool isRight : {true, false}) {
        SCOPED_TRACE(isRight ? "the code" : "a wrong code");
        OpenOffice(100, true);
        const std::vector<int> code = bomb->Code();
        // These confirm the row of 0s, which cannot be the code because its symbols all differ.
        // Eight of the nine tries go, and the next confirm is the last.
        for (int tries = 0; tries < 8; ++tries) game.Tap("Lock/Confirm");
        std::vector<int> last = code;
        // The two symbols differ, so swapping them makes a code that is sure to be wrong.
        if (!isRight) std::swap(last[0], last[1]);
        EnterCode(last);
        game.Tap("Lock/Confirm");
        EXPECT_EQ(game.IsDone("C5BombLock"), isRight);
        EXPECT_EQ(office->IsArmed(), isRight);
        if (!isRight) {
            EXPECT_EQ(bomb->TriesLeft(), 9) << "the tries are restored";
            EXPECT_EQ(bomb->Shown(), std::vector<int>(4, 0));
            EXPECT_EQ(bomb->Code(), code) << "the code stays until the retry";
            game.Wait(3.5s);
            EXPECT_TRUE(game.IsShown("Over"));
            EXPECT_FALSE(bomb->IsShown());
        }
        // The fixture is set up once per test, so the second pass of the loop needs a fresh game
        // and its own `SetUp`.
        game.Restart();
        SetUp();
    }
}

// Confirmed again once defused, the bomb neither opens again nor, after nine presses, goes off.
TEST_F(Bomb, ConfirmOnTheDefusedBombDoesNothingAlsoAfterAReload) {
    OpenOffice(100, true);
    EnterCode(bomb->Code());
    game.Tap("Lock/Confirm");
    game.Wait(1.5s);
    ASSERT_EQ(openings, 1);
    // The handler is called directly, so its own guard is tested and not just the button. Ten
    // presses are more than the eight tries left, enough to set off a bomb that still counted
    // them.
    for (int press = 0; press < 10; ++press) bomb->OnClickConfirm();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(bomb->TriesLeft(), 8);

    game.Restart();
    SetUp();
    OpenOffice(100, false, {{"C5BombLock", "1"}});
    const std::vector<int> code = bomb->Code();
    EXPECT_EQ(game.Get<Image>("Mirror3")->GetSprite()->name,
              "marks/" + std::string(1, static_cast<char>('a' + code[3])))
        << "the solved look shows the code";
    for (int press = 0; press < 10; ++press) bomb->OnClickConfirm();
    // The same wait brings up "Over" in the test of the last try, so its absence here means that
    // nothing went off.
    game.Wait(3.5s);
    EXPECT_FALSE(game.IsShown("Over"));
    EXPECT_FALSE(game.IsShown("Boom"));
    EXPECT_EQ(Left(), 100) << "a defused bomb does not count down";
}

}  // namespace
}  // namespace Hollowmere
