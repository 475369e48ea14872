// The living room's masks: shuffled over their hooks, swapped two at a time back into the visiting cards' order.

#include <ranges>

#include <fmt/ranges.h>

#include "engine/base/lists.h"

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/mask_order.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Builds a small wall of hooks as layout text, hangs a mask lock on it and plays it by taps, by
// reset and by skip. Open turns that text into a live lock and keeps a pointer to it, so it has to
// run before the other helpers. The tests then compare two views of one state: the order the lock
// holds in m_MyKey and the sprite hanging on each hook. The start is drawn by the lock, so the
// tests read it back instead of assuming it.
std::string MaskWall(int masks, const std::vector<int>& key) {
    // fmt reads doubled braces as literal ones, so the single {} are the slots: sprites, key, hook
    // count. For two masks, take(2) leaves marks/a and marks/b.
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M6LRMaskLock": {{"m_OpreationName": "C6MaskWallLock", "m_Triggers": "Hook*", "m_MaskImage": "Hook*",
            "m_MaskSprite": [{}], "m_Key": [{}]}},
        "children": [{{"name": "Hook", "size": 60, "pos": [-120, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "columns": 4, "step": [80, 0]}}}}]}})",
                       fmt::join(std::vector<std::string>{"\"marks/a\"", "\"marks/b\"", "\"marks/c\"", "\"marks/d\""} |
                                     std::views::take(masks),
                                 ", "),
                       fmt::join(key, ", "), masks);
}

class MaskWallLock : public Testing::Chapter6Talk {
protected:
    void Open(int masks, const std::vector<int>& key) {
        OpenLock(MaskWall(masks, key));
        lock = game.Get<M6LRMaskLock>("Lock");
    }
    void Tap(int hook) {
        game.Tap(fmt::format("Lock/Hook{}", hook));
        game.Wait(0.05s);
    }
    std::string Shown(int hook) const { return game.Get<Image>(fmt::format("Lock/Hook{}", hook))->GetSprite()->name; }
    void ExpectPicturesAgree() const {
        // Each value in m_MyKey is a mask number that picks a letter: a hook holding 2 must show
        // marks/c.
        for (int hook = 0; hook < Count(lock->m_MyKey); ++hook)
            EXPECT_EQ(Shown(hook), fmt::format("marks/{}", "abcd"[lock->m_MyKey[hook]])) << "hook " << hook;
    }

    M6LRMaskLock* lock = nullptr;
};

TEST_F(MaskWallLock, TwoMasksAlwaysStartSwapped) {
    // Had the draw not been repeated, it would come out solved every other time.
    Open(2, {0, 1});
    // Two masks have just two orders, and {0, 1} is the key, so the start can be checked exactly.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 0}));
    ExpectPicturesAgree();
}

TEST_F(MaskWallLock, SwapsPutTheMasksInOrderAndTheLastOneOpensItOnce) {
    const std::vector<int> key(kMaskKey.begin(), kMaskKey.end());
    Open(4, key);
    const std::vector<int> start = lock->m_MyKey;
    // These two stop the test on failure, because the solving loop below needs an unsolved start
    // that holds the key's masks.
    ASSERT_NE(start, key);
    ASSERT_TRUE(std::ranges::is_permutation(start, key));
    ExpectPicturesAgree();

    // The chosen hook greys; tapped again, it swaps with itself.
    Tap(1);
    EXPECT_EQ(game.Get<Image>("Lock/Hook1")->GetColor().r, 0.5f);
    Tap(1);
    EXPECT_EQ(game.Get<Image>("Lock/Hook1")->GetColor().r, 1.f);
    EXPECT_EQ(lock->m_MyKey, start);
    EXPECT_EQ(lock->ChooseIndex(), -1);

    Tap(0);
    Tap(3);
    // Hook 0 now holds what hook 3 held at the start, which also gives the reset below something
    // to undo.
    EXPECT_EQ(lock->m_MyKey[0], start[3]);
    ExpectPicturesAgree();
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, start) << "the drawn start again";
    ExpectPicturesAgree();

    // Settles the hooks from left to right. Those before this one already match the key, so the
    // wanted mask hangs here or further right. With key {0, 1, 2, 3} and masks {2, 0, 1, 3}, hook
    // 0 swaps with hook 1, then hook 1 with hook 2.
    for (int hook = 0; hook < 4; ++hook) {
        const int there = static_cast<int>(std::ranges::find(lock->m_MyKey, key[hook]) - lock->m_MyKey.begin());
        if (there == hook) continue;
        EXPECT_FALSE(game.IsDone("C6MaskWallLock"));
        Tap(hook);
        Tap(there);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6MaskWallLock"));
    EXPECT_EQ(openings, 1);
    // Calls the handler directly, so the refusal is tested in the lock itself and not in whether a
    // tap reaches the button.
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(1);
    EXPECT_EQ(lock->m_MyKey, key) << "solved, it takes no more swaps";
    EXPECT_EQ(openings, 1);
}

TEST_F(MaskWallLock, ASkipHangsEveryMaskOnItsHook) {
    Open(4, {kMaskKey.begin(), kMaskKey.end()});
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>(kMaskKey.begin(), kMaskKey.end())));
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
