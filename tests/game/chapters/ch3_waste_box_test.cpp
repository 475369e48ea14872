// The waste box on the lamp post: five tokens on a ring of eight slots with a hub joined to two of them.

#include <cmath>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch3/waste_box.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch3_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Slots 0 to 7 round the ring clockwise from the top, slot 8 in the middle; the tokens lie under the slots.
std::string WasteBox() {
    std::vector<std::string> slots, tokens, slotNames, tokenNames;
    for (int slot = 0; slot < 9; ++slot) {
        // Slot 0 stands at 90 degrees, and each further slot goes 45 degrees clockwise: slot 1
        // comes to (106, 106) after the cut to whole numbers, slot 2 to (150, 0).
        const double angle = (90 - 45 * slot) * 3.14159265 / 180;
        // The hub needs its own case: the formula would give slot 8 an angle of -270 degrees,
        // which is the place of slot 0.
        const int x = slot == 8 ? 0 : static_cast<int>(150 * std::cos(angle));
        const int y = slot == 8 ? 0 : static_cast<int>(150 * std::sin(angle));
        slots.push_back(fmt::format(
            R"({{"name": "Slot{}", "size": 50, "pos": [{}, {}], "Image": {{}}, "Button": {{}},
                "children": [{{"name": "move", "size": 10, "Image": {{}}}}]}})",
            slot, x, y));
        slotNames.push_back(fmt::format(R"("Slot{}")", slot));
    }
    for (int token = 0; token < 5; ++token) {
        tokens.push_back(fmt::format(
            R"({{"name": "Token{}", "size": 40, "Image": {{}}, "children": [{{"name": "choose", "size": 10, "Image": {{}}}}]}})",
            token));
        tokenNames.push_back(fmt::format(R"("Token{}")", token));
    }
    // In `m_MyKey` and `m_Key` the position is the slot and the value its token, with -1 for an
    // empty slot: token 3 starts in slot 0. `m_moveIndex` lists each slot's neighbours as digits,
    // so "028" joins slot 1 to 0, 2 and the hub. Each link has to stand in both slots' entries.
    return fmt::format(
        R"({{"name": "Lock", "size": [500, 440], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M3SWasteBoxLock": {{ "m_OpreationName": "Solved", "m_Triggers": [{}], "m_moveTrigger": [{}],
            "m_MyKey": [3, -1, -1, 2, 0, -1, -1, 1, 4], "m_Key": [-1, 2, 0, -1, 4, 3, 1, -1, -1],
            "m_moveIndex": ["17", "028", "13", "24", "35", "468", "57", "06", "15"],
            "m_buttonSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e"] }},
        "children": [{}, {}] }})",
        fmt::join(slotNames, ", "), fmt::join(tokenNames, ", "), fmt::join(tokens, ", "), fmt::join(slots, ", "));
}

class WasteBoxBench : public Chapter3Bench {
protected:
    void SetUp() override {
        OpenLock(WasteBox());
        lock = game.Get<M3SWasteBoxLock>("Lock");
    }
    // The usual wait lets a slide end before the next tap; a shorter one catches the token on its
    // way.
    void TapSlot(int slot, Seconds wait = 0.3s) {
        game.Tap(fmt::format("Lock/Slot{}", slot));
        game.Wait(wait);
    }
    Vec2 Where(const char* node) const { return game.Find(node)->LocalPosition(); }

    M3SWasteBoxLock* lock = nullptr;
};

TEST_F(WasteBoxBench, TheSearchsSlidesOpenTheBoxWhicheverWayEachPairStands) {
    const std::vector<BoardProof> proofs = FindBoard("M3SWasteBoxLock")(*lock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    // The test is of the two pairs, not of the solved picture.
    WasteBoxBoard swapped = lock->Board();
    // Against `m_Key`, tokens 2 and 0 have changed places with 3 and 1, while token 4 stays in
    // slot 4.
    swapped.tokens = {-1, 3, 1, -1, 4, 2, 0, -1, -1};
    EXPECT_TRUE(swapped.IsSolved());

    const auto moves = Rules::Search(lock->Board());
    for (const WasteBoxBoard::Move& move : *moves) {
        // Asked before the tap, which changes the board. A token with one free neighbour leaves on
        // the first tap, and a second would fall on that same token in its new slot.
        const bool goesAtOnce = lock->Board().FreeNeighbours(move.from).size() == 1;
        TapSlot(move.from);
        if (!goesAtOnce) TapSlot(move.to);
    }
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(WasteBoxBench, ATokenGoesAtOnceIsChosenOrIsBoxedInByItsFreeNeighbours) {
    TapSlot(4);  // token 0 has one way, to slot 5
    TapSlot(0);  // token 3 has one way, to slot 1
    EXPECT_EQ(lock->Board().tokens, (std::vector<int>{-1, 3, -1, 2, -1, 0, -1, 1, 4}));
    EXPECT_EQ(Where("Lock/Token0"), Where("Lock/Slot5"));
    // Token 4 in the hub touches only slots 1 and 5, which the two taps above have just filled.
    TapSlot(8);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_00_2"));
    EXPECT_EQ(lock->Chosen(), -1);
    // Token 2 can go either way; a tap elsewhere than those ways lets it go.
    TapSlot(3);
    // Chosen gives the slot, not the token: slot 3 holds token 2. Slots 2 and 4 are both free, so
    // the tap cannot decide the way by itself.
    EXPECT_EQ(lock->Chosen(), 3);
    TapSlot(6);
    EXPECT_EQ(lock->Chosen(), -1);
    TapSlot(3);
    TapSlot(4);
    EXPECT_EQ(lock->Board().tokens, (std::vector<int>{-1, 3, -1, -1, 2, 0, -1, 1, 4}));
}

TEST_F(WasteBoxBench, AResetMidSlidePutsTheTokensBackAndASkipShowsTheSolvedPicture) {
    const WasteBoxBoard start = lock->Board();
    const Vec2 home = Where("Lock/Token0");
    // Cuts the wait to 0.05 s so that the reset comes while the token is still sliding.
    TapSlot(4, 0.05s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.3s);
    EXPECT_EQ(lock->Board(), start);
    // The board alone would not tell: a slide left running could still carry the node away from
    // its restored slot.
    EXPECT_EQ(Where("Lock/Token0"), home);

    // The skip flag is set before the lock opens. The places checked below come from `m_Key`,
    // which has token 2 in slot 1 and token 1 in slot 6.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(0.3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Where("Lock/Token2"), Where("Lock/Slot1"));
    EXPECT_EQ(Where("Lock/Token1"), Where("Lock/Slot6"));
}

}  // namespace
}  // namespace Hollowmere
