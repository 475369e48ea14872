// The science room as it ships: its first words and its needle that is for a moment the bus's wiper; the pegboard,
// pegged to the counts it deals, which opens the balance cupboard on the office's key card; and the seating plan, its
// cards slid to the desks its key gives, which opens the drawer under her place on the fuse box's key. The corridor
// beyond is a stand-in.

#include <fmt/core.h>

#include "game/chapters/ch5/pegboard.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/sliding_locks.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class ScienceRoom : public Chapter5Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch5/part1/science_room"},
            {"name": "C5Corridor", "stretch": true, "MPanelBase": {"m_OperationName": "C5Corridor"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    void PlayTaps(const std::string& triggers, const std::vector<int>& taps) {
        for (const int trigger : taps) {
            game.Tap(fmt::format("{}{}", triggers, trigger));
            game.Wait(0.2s);
        }
        game.Wait(2s);
    }
    void TakeAndReload(const char* pickup, const char* item) {
        game.TapWhenReady(pickup);
        game.Wait(1.5s);
        EXPECT_NE(GameBase::Bag()->GetItemByName(item), nullptr) << item;
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
    Vec2 At(const std::string& path) const { return game.Find(path)->AnchoredPosition(); }
};

TEST_F(ScienceRoom, OpensWithItsWordsLeadsBackAndItsNeedleIsForAMomentTheBussWiper) {
    EXPECT_EQ(game.CurrentPanel(), "C5ScienceRoom");
    EXPECT_TRUE(game.IsDone("D5_105"));
    Say("C5ScienceRoom/Mirrors", "5_239");
    Say("C5ScienceRoom/Balances", "5_238");
    Say("C5ScienceRoom/CupboardShut", "5_668");
    Say("C5ScienceRoom/DrawerShut", "5_667");

    const auto* needles = game.Get<OperationTransformation>("C5ScienceRoom/Needles");
    game.WaitUntil([needles] { return needles->IsTransformed(); }, 20s, "the wiper");
    game.Tap("C5ScienceRoom/Needles");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C5_BalanceNeedle"));
    EXPECT_TRUE(game.IsDone("D5_110"));

    game.TapWhenReady("C5ScienceRoom/ToC5Corridor");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C5Corridor");
}

// The tabs below the board count its columns and those at its right its rows, each level with its line; pegged as
// the counts dealt ask, the board closes, opens the cupboard and leaves the key card to be taken, for good.
TEST_F(ScienceRoom, ThePegboardPeggedToItsDealtCountsOpensTheBalanceCupboardOnTheKeyCard) {
    game.OpenCloseUp("C5ScienceRoom/Pegboard", 1.2s);
    ASSERT_TRUE(game.IsShown("C5Pegboard"));
    const auto* lock = game.Get<M5C2ConcealedLock>("C5Pegboard");
    for (int i = 0; i < PegBoard::kSide; ++i) {
        EXPECT_EQ(game.TextOf(fmt::format("C5Pegboard/Column{}/Text", i)), std::to_string(lock->ColumnCounts()[i]));
        EXPECT_EQ(game.TextOf(fmt::format("C5Pegboard/Row{}/Text", i)), std::to_string(lock->RowCounts()[i]));
        EXPECT_FLOAT_EQ(At(fmt::format("C5Pegboard/Column{}", i)).x, At(fmt::format("C5Pegboard/Hole{}", 42 + i)).x);
        EXPECT_FLOAT_EQ(At(fmt::format("C5Pegboard/Row{}", i)).y, At(fmt::format("C5Pegboard/Hole{}", 7 * i)).y);
    }
    EXPECT_GT(At("C5Pegboard/Row0").x, At("C5Pegboard/Hole6").x);
    EXPECT_LT(At("C5Pegboard/Column0").y, At("C5Pegboard/Hole42").y);

    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    PlayTaps("C5Pegboard/Hole", *taps);
    EXPECT_TRUE(game.IsDone("C5PegboardLock"));
    EXPECT_FALSE(game.IsShown("C5Pegboard")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_257"));
    EXPECT_FALSE(game.IsShown("C5ScienceRoom/CupboardShut"));

    TakeAndReload("C5ScienceRoom/KeyCard", "QNW_5C2_KeyCard");
    EXPECT_TRUE(game.IsShown("C5ScienceRoom/CupboardOpen"));
    EXPECT_FALSE(game.IsShown("C5ScienceRoom/KeyCard"));
    EXPECT_FALSE(game.IsShown("C5ScienceRoom/CupboardShut"));
}

// The cards stand on the desks the plan's start gives them, which is the key scrambled; the key beside the plan names
// them in the order of its desks, front row and back from the window. Slid home, the plan opens the drawer on the key.
TEST_F(ScienceRoom, TheSeatingPlanSlidToItsKeyOpensTheDrawerUnderHerPlaceOnTheFuseBoxKey) {
    game.OpenCloseUp("C5ScienceRoom/SeatingPlan", 1.2s);
    ASSERT_TRUE(game.IsShown("C5SeatingPlan"));
    const auto* lock = game.Get<LockChessMoveBase>("C5SeatingPlan");
    const Rules::HopBoard board = lock->Board();
    ASSERT_FALSE(board.IsSolved());
    for (int cell = 0; cell < static_cast<int>(board.cells.size()); ++cell) {
        if (board.cells[cell] <= 0) continue;
        EXPECT_EQ(At(fmt::format("C5SeatingPlan/Card{}", board.cells[cell] - 1)),
                  At(fmt::format("C5SeatingPlan/Desk{}", cell)))
            << "card " << board.cells[cell] << " on desk " << cell;
    }
    const std::string key = game.TextOf("C5SeatingPlan/KeyWords");
    EXPECT_EQ(key, LanguageManager::GetText("5_665"));
    size_t from = 0;
    for (const int piece : board.goal) {
        if (piece <= 0) continue;
        const std::string name = game.TextOf(fmt::format("C5SeatingPlan/Card{}/Name", piece - 1));
        const size_t at = key.find(name, from);
        ASSERT_NE(at, std::string::npos) << name << " after place " << from;
        from = at + name.size();
    }
    EXPECT_EQ(game.TextOf("C5SeatingPlan/Card0/Name"), "Mina");
    EXPECT_EQ(board.goal[0], 1) << "Mina by the window, front row";
    Say("C5SeatingPlan/Key", "5_665");

    const auto slides = Rules::Solve(board);
    ASSERT_TRUE(slides);
    PlayTaps("C5SeatingPlan/Desk", *slides);
    EXPECT_TRUE(game.IsDone("C5SeatingPlanLock"));
    EXPECT_FALSE(game.IsShown("C5SeatingPlan")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_258"));
    EXPECT_TRUE(game.IsShown("C5ScienceRoom/DrawerOpen"));

    TakeAndReload("C5ScienceRoom/FuseKey", "QNW_5C_FuseKey");
    EXPECT_TRUE(game.IsShown("C5ScienceRoom/DrawerOpen"));
    EXPECT_TRUE(game.IsShown("C5ScienceRoom/PlanSolved")) << "the plan in the room shows its cards home";
    EXPECT_FALSE(game.IsShown("C5ScienceRoom/FuseKey"));
    EXPECT_FALSE(game.IsShown("C5ScienceRoom/DrawerShut"));
    game.OpenCloseUp("C5ScienceRoom/SeatingPlan", 1.2s);
    EXPECT_EQ(At("C5SeatingPlan/Card0"), At("C5SeatingPlan/Desk0")) << "the solved plan shows its key";
}

// Skipped while a card is on its way, the plan closes as solved; opened again in the same visit it shows every card on
// the desk of its key, as the room's plan does.
TEST_F(ScienceRoom, ASkipMidSlideLeavesTheSeatingPlanShowingItsKey) {
    game.OpenCloseUp("C5ScienceRoom/SeatingPlan", 1.2s);
    const auto* lock = game.Get<LockChessMoveBase>("C5SeatingPlan");
    const auto slides = Rules::Solve(lock->Board());
    ASSERT_TRUE(slides);
    game.Tap(fmt::format("C5SeatingPlan/Desk{}", slides->front()));
    game.Step();
    UIRoot::Instance().Btn_Skip();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C5SeatingPlanLock"));
    EXPECT_TRUE(game.IsShown("C5ScienceRoom/PlanSolved"));
    game.OpenCloseUp("C5ScienceRoom/SeatingPlan", 1.2s);
    ASSERT_TRUE(game.IsShown("C5SeatingPlan"));
    EXPECT_TRUE(lock->Board().IsSolved());
    for (int cell = 0; cell < static_cast<int>(lock->m_Key.size()); ++cell) {
        if (lock->m_Key[cell] <= 0) continue;
        EXPECT_EQ(At(fmt::format("C5SeatingPlan/Card{}", lock->m_Key[cell] - 1)),
                  At(fmt::format("C5SeatingPlan/Desk{}", cell)))
            << "card " << lock->m_Key[cell] << " on desk " << cell;
    }
}

}  // namespace
}  // namespace Hollowmere
