// The den as it ships, under the chapter's root with a bare wood above it: the crate's two finds, and the frame in the
// back wall played under the engine's physics.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/wall_star.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/game_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class Den : public testing::Test {
protected:
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName4", "C4SecretHouse");
        game.PrepareSave("Hollowmere_Mission4", keys);
        game.OpenFixture(R"({"Mission4": {}, "children": [
            {"use": "chapters/ch4/part2/secret_house"}, {"name": "C4_树林", "MPanelBase": {}}]})",
                         4);
        game.Wait(1.5s);
        if (!game.IsShown("C4SecretHouse")) {
            game.Get<PanelBase>("C4SecretHouse")->Btn_Open();
            game.Wait(1.5s);
        }
        if (IsTalking(game)) ReadOn(game);
        game.Wait(0.5s);
    }
    void OpenFrame() {
        game.TapWhenReady("C4SecretHouse/WallFrame");
        game.Wait(1.2s);
        lock = game.Get<C4WallStarLock>("C4WallStar");
    }
    /// Presses the knobs in turn, letting the pieces settle after each.
    void Turn(const std::string& knobs) {
        for (const char knob : knobs) {
            game.TapWhenReady(knob == 'L' ? "C4WallStar/KnobLeft" : "C4WallStar/KnobRight");
            game.Wait(2.5s);
        }
    }
    Vec2 Star() const { return game.Find("C4WallStar/Frame/Star")->LocalPosition(); }
    Vec2 Block(int block) const { return game.Find(fmt::format("C4WallStar/Frame/Block{}", block))->LocalPosition(); }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
    C4WallStarLock* lock = nullptr;
};

TEST_F(Den, ItOpensWithItsFirstWordsAndTheCrateGivesTheCardAndThePuckThenStandsEmpty) {
    EnterFromWood(game, "C4SecretHouse", R"({"use": "chapters/ch4/part2/secret_house"})");
    EXPECT_TRUE(game.IsDone("OpenC4SecretHouse"));

    game.TapWhenReady("C4SecretHouse/Crate");
    game.Wait(1.2s);
    game.TapWhenReady("C4ShBox/Card");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C4SecretHouse/Crate")) << "the puck is still in it";
    game.TapWhenReady("C4ShBox/Puck");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_4SH_Card"));
    EXPECT_TRUE(game.HasItem("QNW_4XW_Slider"));
    game.Get<PopBase>("C4ShBox")->Btn_Close();
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("C4SecretHouse/Crate"));
    game.TapWhenReady("C4SecretHouse/CrateOpen");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_450"));

    game.Reload();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C4SecretHouse/CrateOpen")) << "as the save has it";
    EXPECT_FALSE(IsTalking(game)) << "the first words are said once";
    game.TapWhenReady("C4SecretHouse/ToC4_树林");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4_树林"));
}

// The star starts in the top row beside a column of blocks. Turned left, everything falls against the left wall; turned
// back, the blocks drop in their column and the star beside them, so that it lies nearest the cup on the floor; a
// right turn, with the baffle swung open, slides it under the post into the cup. Turned right first, a block gets in
// ahead of the star and jams the cup until a reset.
TEST_F(Den, TheStarGoesUnderThePostIntoTheCupByThreeQuarterTurnsAndTurnsIntoTheGem) {
    Open();
    OpenFrame();
    Turn("R");
    Turn("LLRR");
    EXPECT_FALSE(game.IsDone("C4WallStarLock"));
    EXPECT_LT(Distance(Block(2), {122, -122}), 3) << "a block in the cup";

    UIRoot::Instance().Btn_Reset();
    game.Wait(1s);
    EXPECT_EQ(lock->Orientation(), 0);
    EXPECT_EQ(Star(), (Vec2{-82, 122}));
    Turn("L");
    EXPECT_EQ(lock->Orientation(), 3);
    Turn("RR");
    EXPECT_TRUE(game.IsDone("C4WallStarLock"));
    EXPECT_FALSE(game.IsShown("C4WallStar/Frame/Star"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_367")) << "the find is told, or the gem lies unnoticed";
    game.Wait(2s);
    EXPECT_GT(Distance(Block(2), {122, -122}), 30) << "no block slides into the cup after the star";
    // The room's small frame shows it solved: its blocks fallen and the star in the cup, until the gem is taken.
    const auto roomShows = [this](const char* node) { return game.Find(node)->IsActiveInTree(); };
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameBlocks"));
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameStar"));
    EXPECT_TRUE(roomShows("C4SecretHouse/FrameSolved"));
    EXPECT_TRUE(roomShows("C4SecretHouse/FrameGem"));
    game.TapWhenReady("C4WallStar/Frame/GemCup/Gem");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_4SH_StarGem"));
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameGem")) << "the room's cup gave up its star too";
    EXPECT_TRUE(roomShows("C4SecretHouse/FrameSolved"));

    game.Reload();
    game.Wait(2s);
    OpenFrame();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C4WallStar/Frame/Star"));
    EXPECT_FALSE(game.IsShown("C4WallStar/Frame/GemCup/Gem")) << "the gem has been taken";
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameStar"));
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameBlocks"));
    EXPECT_TRUE(roomShows("C4SecretHouse/FrameSolved"));
    EXPECT_FALSE(roomShows("C4SecretHouse/FrameGem"));
    // Solved from the save, nothing falls: the close-up stands upright with its blocks on the floor, as the room has
    // them.
    EXPECT_EQ(lock->Orientation(), 0);
    for (int block = 0; block < 3; ++block) {
        EXPECT_EQ(Block(block), (Vec2{-122.0f + 34 * block, -122})) << block;
    }
    game.Wait(2s);
    EXPECT_EQ(Block(0), (Vec2{-122, -122})) << "and they stay there";
}

}  // namespace
}  // namespace Hollowmere
