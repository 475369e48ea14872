// The star in the lake wall: a frame that turns a quarter at a time, with blocks that fall inside it.

#include <cmath>

#include "engine/physics/body.h"
#include "game/chapters/ch4/wall_star.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::Seconds;

// A frame 300 wide. The star starts in the top left corner and the stone in the top right; the goal waits in the
// bottom left corner. Gravity is off until the first turn ends: turning back one way and then the other brings the
// stone across to the star and drops the star into the goal, while the other way round drops it beside the stone.
constexpr char kWall[] = R"({"name": "Lock", "size": [600, 500], "ComponentSkip": {}, "ComponentReset": {},
    "C4WallStarLock": { "m_OpreationName": "WallStar", "m_RotateTans": "Frame", "m_BlockTrans": ["Frame/Star", "Frame/Stone"],
        "m_BafflingTans": "Frame/Baffle*", "m_Triggers": ["Back", "On"] },
    "children": [
      { "name": "Frame", "size": 300, "children": [
        { "name": "Floor", "pos": [0, -140], "size": [300, 20], "BoxCollider": {"trigger": false} },
        { "name": "Roof", "pos": [0, 140], "size": [300, 20], "BoxCollider": {"trigger": false} },
        { "name": "Left", "pos": [-140, 0], "size": [20, 300], "BoxCollider": {"trigger": false} },
        { "name": "Right", "pos": [140, 0], "size": [20, 300], "BoxCollider": {"trigger": false} },
        { "name": "Baffle0", "pos": [0, 0], "size": [40, 6], "Image": {} },
        { "name": "Star", "pos": [-105, 105], "size": 30, "Image": {}, "BoxCollider": {"trigger": false}, "Body": {} },
        { "name": "Stone", "pos": [105, 105], "size": 30, "Image": {}, "BoxCollider": {"trigger": false}, "Body": {} },
        { "name": "Goal", "pos": [-115, -115], "size": 10,
          "BoxCollider": {"only": "Star", "onEnter": "Lock.LockOpen"} } ] },
      { "name": "Back", "size": 40, "pos": [-250, -200], "Image": {}, "Button": {} },
      { "name": "On", "size": 40, "pos": [250, -200], "Image": {}, "Button": {} } ] })";

class WallStar : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(kWall);
        lock = game.Get<C4WallStarLock>("Lock");
    }

    Vec2 At(std::string_view block) const { return game.Find(fmt::format("Lock/Frame/{}", block))->LocalPosition(); }
    float Baffle() const { return game.Find("Lock/Frame/Baffle0")->Rotation(); }
    void Press(std::string_view button, Seconds settle = 2.5s) {
        game.Tap(fmt::format("Lock/{}", button));
        game.Wait(settle);
    }

    C4WallStarLock* lock = nullptr;
};

TEST_F(WallStar, TurnsWrapBothWaysAndSwingTheBafflesWithTheOrientation) {
    game.Wait(2s);
    EXPECT_EQ(At("Star"), Vec2(-105, 105)) << "nothing falls before the first turn";
    const std::pair<const char*, std::pair<int, float>> steps[] = {
        {"Back", {3, 0}}, {"Back", {2, 90}}, {"Back", {1, 90}}, {"Back", {0, 0}},
        {"On", {1, 90}},  {"On", {2, 90}},   {"On", {3, 0}}};
    for (const auto& [button, expected] : steps) {
        Press(button, 1.2s);
        EXPECT_EQ(lock->Orientation(), expected.first) << button;
        EXPECT_NEAR(Baffle(), expected.second, 0.5f) << button;
        EXPECT_NEAR(std::remainder(game.Find("Lock/Frame")->Rotation() + 90.0f * expected.first, 360.0f), 0, 0.5f);
    }
    EXPECT_FALSE(game.IsDone("WallStar"));
}

TEST_F(WallStar, TheStarDroppedIntoTheGoalOpensTheLockOnce) {
    Press("Back");
    EXPECT_FALSE(lock->IsFalling() && At("Star").y < 0) << "a turn to the left keeps both blocks up";
    Press("On", 4s);
    EXPECT_TRUE(game.IsDone("WallStar"));
    EXPECT_EQ(openings, 1);
    // Open, the lock lets nothing fall: the star stays where it met the goal, and the stone where it was.
    EXPECT_LT(Distance(At("Star"), {-115, -115}), 25);
    EXPECT_FALSE(lock->IsFalling());
    // The star lifted out and put back touches the goal again, which does not open the lock again.
    Node* star = game.Find("Lock/Frame/Star");
    star->SetLocalPosition({-115, 0});
    game.Wait(0.2s);
    star->SetLocalPosition({-115, -115});
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
}

TEST_F(WallStar, AResetStopsFallingBlocksAndTheTurnUnderWay) {
    Press("On", 1.3s);
    ASSERT_TRUE(lock->IsFalling());
    ASSERT_NE(At("Star"), Vec2(-105, 105)) << "the star slides right";
    UIRoot::Instance().Btn_Reset();
    game.Wait(2s);
    EXPECT_EQ(At("Star"), Vec2(-105, 105)) << "a block that was moving stays where the reset put it";
    EXPECT_EQ(At("Stone"), Vec2(105, 105));

    // A reset mid-turn leaves the frame square with orientation 0, and the turn never switches gravity on.
    game.Tap("Lock/On");
    game.Wait(0.5s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(2s);
    EXPECT_EQ(lock->Orientation(), 0);
    EXPECT_EQ(game.Find("Lock/Frame")->Rotation(), 0);
    EXPECT_EQ(Baffle(), 0);
    EXPECT_FALSE(lock->IsFalling());
    EXPECT_EQ(At("Star"), Vec2(-105, 105));
}

TEST_F(WallStar, ATurnThatEndsAfterTheCloseLeavesTheBlocksAtRest) {
    game.Tap("Lock/On");
    game.Wait(0.3s);
    lock->Btn_Close();
    game.Wait(2s);
    EXPECT_FALSE(lock->IsFalling());
    EXPECT_EQ(At("Star"), Vec2(-105, 105));
}

}  // namespace
}  // namespace Hollowmere
