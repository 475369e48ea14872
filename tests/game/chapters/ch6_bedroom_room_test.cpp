// Her bedroom as it ships, under chapter 6's root, and her pocket watch from the living room's mantel, with stand-ins
// for the nursery and the living room.

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/pocket_watch.h"
#include "game/flow/pop_mgr.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch6Layouts;

class BedroomRoom : public Chapter6Bench {
protected:
    /// Opens the chapter in `room`, with `keys` in its save, and reads the room's first words.
    void Enter(std::string_view room, const GameHarness::Values& keys = {}) {
        GameHarness::Values save = keys;
        save.emplace_back("ExitPanelName6", room);
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission6", save);
        game.OpenFixture(R"({"Mission6": {}, "children": [
            {"use": "chapters/ch6/part1/pocket_watch"},
            {"name": "C6Bedroom", "stretch": true, "MPanelBase": {"m_OperationName": "C6Bedroom"}},
            {"name": "C6LivingRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C6LivingRoom"}, "children": [
              {"name": "Mantel", "size": 80, "Image": {}, "Button": {"onClick": "C6PocketWatch.Btn_Open"}}]}]})",
                         chapter);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    void Close() {
        PopMgr::Instance().ClosePop();
        game.Wait(1s);
    }
};

// Each winding lights one light, and the hand ticks out to one mark and back: the lit light's side of the winder is
// the safe's button for that step, and the mark the one to let go on.
TEST_F(BedroomRoom, EachWindingOfTheWatchShowsTheNextStepOfTheSafesCode) {
    Enter("C6LivingRoom");
    game.OpenCloseUp("C6LivingRoom/Mantel");
    auto* watch = game.Get<M6LRPocketWatch>("C6PocketWatch");
    const Node* hand = game.Find("C6PocketWatch/Hand");
    const float rest = hand->Rotation();
    const float winder = game.Find("C6PocketWatch/Winder")->CanvasPosition().x;
    for (int step = 0; step < std::ssize(Layouts::kWallSafeMarks); ++step) {
        game.Tap("C6PocketWatch/Winder");
        float furthest = 0;
        int lit = -1;
        game.WaitUntil(
            [&] {
                furthest = std::max(furthest, hand->Rotation() - rest);
                for (int light = 0; light < 3; ++light) {
                    if (game.Get<Image>(fmt::format("C6PocketWatch/Light{}", light))->Alpha() > 0.5f) lit = light;
                }
                return !watch->IsAction();
            },
            5s, "the play to end");
        ASSERT_GE(lit, 0) << "step " << step;
        const bool isLeft = game.Find(fmt::format("C6PocketWatch/Light{}", lit))->CanvasPosition().x < winder;
        const int mark = static_cast<int>(std::lround((360 - furthest) / 45)) % 8;
        EXPECT_EQ(isLeft ? 0 : 1, Layouts::kWallSafeButtons[step]) << "step " << step;
        EXPECT_EQ(mark, Layouts::kWallSafeMarks[step]) << "step " << step;
        EXPECT_NEAR(hand->Rotation(), rest, 0.01f) << "back at rest";
        EXPECT_TRUE(game.IsDone(fmt::format("M6LRPocketWatch{}", (step + 1) % 3)));
        game.Wait(1.2s);
    }
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace Hollowmere
