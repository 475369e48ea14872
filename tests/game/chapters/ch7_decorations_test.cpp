// The pavilion's hanging decorations: two bells and two arrows swapped and turned over until they hang as their
// shadows show.

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/decorations.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// A piece or shadow appears twice, large in the close-up and small under Main, and both copies
// must agree. A value holds picture and turn together: value / 2 picks the sprite and value % 2
// hangs it upside down, so 3 is the second picture turned over.
constexpr char kScene[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M7PHangDecorationsLock": {"m_OpreationName": "C7DecorationsLock", "m_Triggers": "Piece*",
        "m_chooseImage": "Piece*", "m_MainChooseImage": "Main/Piece*", "m_TipsImage": "Shadow*",
        "m_MainTipsImage": "Main/Shadow*", "m_Sprites": ["marks/a", "marks/b"], "m_TipsSprite": ["marks/c", "marks/d"]},
    "children": [
      {"name": "Piece", "size": 60, "pos": [-180, 60], "Image": {}, "Button": {}, "grid": {"count": 4, "step": [120, 0]}},
      {"name": "Shadow", "size": 40, "pos": [-180, -120], "Image": {"touch": false},
        "grid": {"count": 4, "step": [120, 0]}},
      {"name": "Main", "pos": [0, 180], "children": [
        {"name": "Piece", "size": 20, "pos": [-60, 0], "Image": {}, "grid": {"count": 4, "step": [40, 0]}},
        {"name": "Shadow", "size": 10, "pos": [-60, -30], "Image": {}, "grid": {"count": 4, "step": [40, 0]}}]}]})";

/// An angle as a turn of 0 to 359 degrees.
float Turn(float degrees) {
    // fmod keeps the sign of its input, so adding 360 brings a negative angle into range: -180
    // becomes 180, and a full 360 becomes 0. Without it, pieces that look the same could compare
    // as different.
    return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
}

class Decorations : public Testing::Chapter7Bench {
protected:
    void SetUp() override {
        OpenLock(kScene);
        lock = game.Get<M7PHangDecorationsLock>("Lock");
    }
    // The default wait lets a turn or a swap finish; tests pass 0.05s to act in the middle of one.
    void Tap(int piece, Testing::Seconds settle = 0.4s) {
        game.Tap(fmt::format("Lock/Piece{}", piece));
        game.Wait(settle);
    }
    /// Both copies of every piece and shadow show their values, picture and turn.
    void ExpectShown() const {
        for (int piece = 0; piece < 4; ++piece) {
            for (const char* copy : {"", "Main/"}) {
                const Image* image = game.Get<Image>(fmt::format("Lock/{}Piece{}", copy, piece));
                const int value = lock->m_MyKey[piece];
                EXPECT_EQ(image->GetSprite(), lock->m_Sprites[value / 2]) << copy << piece;
                EXPECT_FLOAT_EQ(Turn(image->GetNode()->Rotation()), value % 2 * 180.f) << copy << piece;
                const Image* shadow = game.Get<Image>(fmt::format("Lock/{}Shadow{}", copy, piece));
                EXPECT_EQ(shadow->GetSprite(), lock->m_TipsSprite[lock->m_Key[piece] / 2]) << copy << piece;
                EXPECT_FLOAT_EQ(Turn(shadow->GetNode()->Rotation()), lock->m_Key[piece] % 2 * 180.f) << copy << piece;
            }
        }
    }
    float Grey(int piece) const { return game.Get<Image>(fmt::format("Lock/Piece{}", piece))->GetColor().r; }
    /// Swaps the pieces to the shadows' kinds, then turns over all but the last that hangs the wrong way up, which it
    /// gives back. The start is all upright and the shadows show two pieces upside down, so there is always one.
    int PlayAllButLastTurn() {
        for (int place = 0; place < 4; ++place) {
            // The shadow's value without its turn (3 / 2 * 2 = 2) is the upright piece wanted. The
            // search begins at this place, so places already filled stay as they are. With pieces
            // {0, 0, 2, 2} and shadows {2, 1, 3, 0}, place 0 swaps with 2 and place 2 with 3,
            // giving {2, 0, 2, 0}.
            const int from = place + IndexOf(std::span(lock->m_MyKey).subspan(place), lock->m_Key[place] / 2 * 2);
            // Tapping one piece twice turns it over, so a piece already in place must be left
            // alone.
            if (from == place) continue;
            Tap(place);
            Tap(from);
        }
        std::vector<int> turns;
        for (int place = 0; place < 4; ++place) {
            // With the pictures in place, a difference can only be a turn: places 1 and 2 in the
            // example above.
            if (lock->m_MyKey[place] != lock->m_Key[place]) turns.push_back(place);
        }
        for (int turn = 0; turn + 1 < Count(turns); ++turn) {
            Tap(turns[turn]);
            Tap(turns[turn]);
            // A turned piece stays chosen, and a tap on another would swap the two, so the choice
            // is dropped before the next turn.
            lock->CancelChoose();
        }
        return turns.back();
    }

    M7PHangDecorationsLock* lock = nullptr;
};

TEST_F(Decorations, TheShadowsAskForOneOfEachAndThePiecesStartUpright) {
    std::vector<int> wanted = lock->m_Key, start = lock->m_MyKey;
    std::ranges::sort(wanted);
    std::ranges::sort(start);
    EXPECT_EQ(wanted, (std::vector<int>{0, 1, 2, 3}));
    // Two of each picture, with no turns. The shadows also want 1 and 3, so the start cannot be
    // the answer.
    EXPECT_EQ(start, (std::vector<int>{0, 0, 2, 2}));
    ExpectShown();
}

TEST_F(Decorations, APieceTappedAgainTurnsOverAndStaysChosenAndASwapCarriesEachTurn) {
    const std::vector<int> start = lock->m_MyKey;
    const int bell = IndexOf(start, 0), arrow = IndexOf(start, 2);
    Tap(bell);
    Tap(bell);
    EXPECT_EQ(lock->m_MyKey[bell], 1);
    EXPECT_EQ(lock->ChooseIndex(), bell);
    EXPECT_EQ(Grey(bell), 0.5f);
    ExpectShown();
    Tap(bell);
    EXPECT_EQ(lock->m_MyKey[bell], 0) << "a third tap turns it upright again";
    ExpectShown();

    // The bell is still chosen from the taps above, so one tap turns it to 1 and the tap on the
    // arrow swaps them.
    Tap(bell);
    Tap(arrow);
    EXPECT_EQ(lock->m_MyKey[arrow], 1) << "the upside-down bell hangs where the arrow was";
    EXPECT_EQ(lock->m_MyKey[bell], 2);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    EXPECT_EQ(Grey(bell), 1.f);
    ExpectShown();
}

TEST_F(Decorations, ASwapOrAResetDuringATurnLeavesEveryPieceAsItsValue) {
    const int first = 0, second = 1;
    // Choose, turn and swap come 0.05 seconds apart, so the swap arrives while the piece still
    // turns. What matters is that pictures and angles end up as the values say.
    Tap(first, 0.05s);
    Tap(first, 0.05s);
    Tap(second, 0.05s);
    game.Wait(0.5s);
    ExpectShown();

    Tap(2);
    Tap(3);
    Tap(1, 0.05s);
    Tap(1, 0.05s);
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MyKey, lock->m_initKey);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    EXPECT_EQ(Grey(1), 1.f);
    ExpectShown();
}

TEST_F(Decorations, TheLastTurnOpensItOnceAndTapsDuringItAreIgnored) {
    const int last = PlayAllButLastTurn();
    EXPECT_FALSE(game.IsDone("C7DecorationsLock"));
    Tap(last);
    Tap(last, 0.05s);
    // The hanging is the answer while the piece still turns: neither a turn back nor a swap is taken.
    Tap(last, 0.05s);
    Tap((last + 1) % 4, 0.05s);
    // A reset must be refused at this point too, as m_MyKey still has to equal m_Key at the end.
    lock->LockReset();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7DecorationsLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, lock->m_Key);
    ExpectShown();
    // These are two different places, which would swap if the calls were taken. The answer holds 0
    // to 3 once each, so any swap would show.
    lock->Btn_TouchTriggerClick((last + 1) % 4);
    lock->Btn_TouchTriggerClick((last + 2) % 4);
    EXPECT_EQ(lock->m_MyKey, lock->m_Key) << "solved, it takes no more swaps";
}

}  // namespace
}  // namespace Hollowmere
