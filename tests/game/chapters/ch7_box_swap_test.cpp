// The fair's mask stall: the masks hang in their first order and are swapped two at a time into the cards' order.

#include <ranges>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/box_swap.h"
#include "game/chapters/ch7/layouts.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Tests a lock in which masks are swapped two at a time until they hang as the cards ask. The lock
// keeps two lists indexed by place: m_MyKey, the mask hanging there, and m_Key, the mask its card
// wants. A first tap chooses a place, a second swaps the two, and the lock opens when the lists
// are equal. The tests compare both lists with the pictures in the close-up and with the copies of
// the cards under Main. Mask n is drawn with letter n of this string.
constexpr std::string_view kLetters = "abcde";

// Takes at most five masks, as there are only five letters to draw them with. The text passes
// through fmt, so each literal brace is doubled.
std::string MaskStallScene(int masks) {
    std::vector<std::string> sprites, tips;
    for (int mask = 0; mask < masks; ++mask) {
        sprites.push_back(fmt::format("\"marks/{}\"", kLetters[mask]));
        // Four card pictures are used in rotation, so with five masks the cards for 0 and 4 look
        // alike. The tests therefore read m_Key to learn which mask is wanted.
        tips.push_back(fmt::format("\"marks/{}\"", "fghi"[mask % 4]));
    }
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7GFBoxLock": {{"m_OpreationName": "C7MaskStallLock", "m_Triggers": "Place*", "m_MaskImage": "Place*",
            "m_TipsImage": "Card*", "m_MainTipsImage": "Main/Card*", "m_MaskSprite": [{}], "m_TipsSprite": [{}]}},
        "children": [
          {{"name": "Place", "size": 60, "pos": [-200, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "columns": 5, "step": [80, 0]}}}},
          {{"name": "Card", "size": 30, "pos": [-200, 100], "Image": {{"touch": false}},
            "grid": {{"count": {}, "columns": 5, "step": [80, 0]}}}},
          {{"name": "Main", "pos": [0, 150], "children": [{{"name": "Card", "size": 30, "pos": [-200, 0], "Image": {{}},
            "grid": {{"count": {}, "columns": 5, "step": [80, 0]}}}}]}}]}})",
                       fmt::join(sprites, ", "), fmt::join(tips, ", "), masks, masks, masks);
}

class MaskStall : public Testing::Chapter7Talk {
protected:
    void Open(int masks) {
        OpenLock(MaskStallScene(masks));
        lock = game.Get<M7GFBoxLock>("Lock");
    }
    void Tap(int place) {
        game.Tap(fmt::format("Lock/Place{}", place));
        game.Wait(0.05s);
    }
    std::string Shown(const std::string& path) const { return game.Get<Image>("Lock/" + path)->GetSprite()->name; }
    void ExpectPicturesAgree() const {
        for (int place = 0; place < Count(lock->m_MyKey); ++place) {
            EXPECT_EQ(Shown(fmt::format("Place{}", place)), fmt::format("marks/{}", kLetters[lock->m_MyKey[place]]));
            // Has to repeat the rotation the scene was built with, or the card of mask 4 would be
            // looked for under a picture that does not exist.
            const std::string card = fmt::format("marks/{}", "fghi"[lock->m_Key[place] % 4]);
            EXPECT_EQ(Shown(fmt::format("Card{}", place)), card);
            EXPECT_EQ(Shown(fmt::format("Main/Card{}", place)), card);
        }
    }

    M7GFBoxLock* lock = nullptr;
};

TEST_F(MaskStall, TwoMasksAlwaysAskForTheirSwap) {
    // Had the draw not been repeated, the cards would ask for the first order every other time.
    Open(2);
    // Two masks have only two orders, so a draw that may not equal the first order can only be the
    // reverse.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{0, 1}));
    EXPECT_EQ(lock->m_Key, (std::vector<int>{1, 0}));
    ExpectPicturesAgree();
}

TEST_F(MaskStall, SwapsFollowTheCardsAndTheLastOneOpensItOnce) {
    Open(Ch7Layouts::kMaskStallMasks);
    const std::vector<int> first{0, 1, 2, 3, 4};
    ASSERT_EQ(lock->m_MyKey, first);
    ASSERT_NE(lock->m_Key, first);
    ASSERT_TRUE(std::ranges::is_permutation(lock->m_Key, first));
    ExpectPicturesAgree();

    // The chosen place greys; tapped again, it swaps with itself.
    Tap(1);
    EXPECT_EQ(game.Get<Image>("Lock/Place1")->GetColor().r, 0.5f);
    Tap(1);
    EXPECT_EQ(game.Get<Image>("Lock/Place1")->GetColor().r, 1.f);
    EXPECT_EQ(lock->m_MyKey, first);
    EXPECT_EQ(lock->ChooseIndex(), -1);

    // From the first order this gives 3, 1, 2, 0, 4.
    Tap(0);
    Tap(3);
    EXPECT_EQ(lock->m_MyKey[0], 3);
    ExpectPicturesAgree();
    // Leaves a choice open across the reset, which restores the masks but not the choice.
    Tap(2);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, first) << "the first order again";
    EXPECT_EQ(lock->ChooseIndex(), 2) << "the chosen place stays chosen";
    // Swaps place 2 with itself to let the choice go. Otherwise the first tap of the loop below
    // would complete a swap with place 2.
    Tap(2);

    const std::vector<int> key = lock->m_Key;
    // Settles the places from left to right, fetching each wanted mask from where it hangs. A
    // settled place is not disturbed again, as its mask is wanted nowhere else. For the key 1, 2,
    // 0, 3, 4 it swaps places 0 and 1, then 1 and 2.
    for (int place = 0; place < Count(key); ++place) {
        const int there = IndexOf(lock->m_MyKey, key[place]);
        if (there == place) continue;
        // Reached only while some mask is still out of place, so the lock must not have opened
        // yet.
        EXPECT_FALSE(game.IsDone("C7MaskStallLock"));
        Tap(place);
        Tap(there);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7MaskStallLock"));
    EXPECT_EQ(openings, 1);
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(1);
    EXPECT_EQ(lock->m_MyKey, key) << "solved, it takes no more swaps";
    EXPECT_EQ(openings, 1);
}

TEST_F(MaskStall, ASkipHangsEveryMaskWhereItsCardAsks) {
    Open(Ch7Layouts::kMaskStallMasks);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    // The skip changes the lock's own list and not just the pictures, so the two still agree
    // afterwards.
    EXPECT_EQ(lock->m_MyKey, lock->m_Key);
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
