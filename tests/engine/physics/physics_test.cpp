/*
 * Runs small scenes for a set time and checks where bodies end up and which triggers fire.
 * Collider and body settings come from the scene's JSON, and the tests then change nodes, tweens
 * or bodies while the simulation runs. Positions are compared in the parent's own space, so they
 * hold even when the parent turns. A "Won" node that a goal switches on shows that a trigger was
 * reached.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

using namespace Engine;
using namespace Testing;

struct Feeler : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override { notes += "+" + other.Name(); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes += "-" + other.Name(); }

    std::string notes;
    int stays = 0;
};

TEST(Triggers, FollowScaleSwitchingAndDestruction) {
    Harness game;
    game.LoadJson(R"({"children": [{"name": "Skier", "size": [40, 40], "CircleCollider": {}},
                                   {"name": "Rock", "pos": [100, 0], "size": [100, 100], "scale": 0, "BoxCollider": {}}]})");
    const Feeler* feeler = game.Find("Skier")->Add<Feeler>();
    // Rock's near edge stands at 100 - 50 * scale and Skier's at 20, so they meet at scale 1.6,
    // after .8 s. At .7 s the scale is 1.4 and the edge at 30, still clear.
    Tweens::Scale(game.Find("Rock"), 2, 1).SetEase(Ease::Linear);
    game.Wait(.7s);
    EXPECT_EQ(feeler->notes, "");
    game.Wait(.3s);
    EXPECT_EQ(feeler->notes, "+Rock");
    EXPECT_GT(feeler->stays, 5);
    // Switching the collider off must give an exit and switching it on a new enter, though neither
    // node has moved.
    for (const bool enabled : {false, true}) {
        feeler->Get<Collider>()->SetEnabled(enabled);
        game.Step(2);
    }
    // The exit still reports the name of the collider that is going away.
    Destroy(game.Find("Rock"));
    game.Step(3);
    EXPECT_EQ(feeler->notes, "+Rock-Rock+Rock-Rock");
}

TEST(Bodies, FallInsideATurningFrameAndReachAGoal) {
    Harness game;
    Node* frame = game.LoadJson(R"j({"children": [
        {"name": "Floor", "pos": [0, -110], "size": [240, 20], "BoxCollider": {"trigger": false}},
        {"name": "Wall", "pos": [110, 0], "size": [20, 240], "BoxCollider": {"trigger": false}},
        {"name": "Star", "size": [40, 40], "BoxCollider": {"trigger": false}, "Body": {}},
        {"name": "Goal", "pos": [90, -80], "size": [10, 10], "BoxCollider": {"only": "Star", "onEnter": "Won.SetActive(true)"}},
        {"name": "Won", "active": false}]})j");
    Node* star = game.Find("Star");
    game.Wait(1s);
    // The floor's top is at -110 + 10 = -100, and the star's half height of 20 puts its centre at
    // -80.
    EXPECT_LT(Distance(star->LocalPosition(), {0, -80}), 2);
    EXPECT_FALSE(game.IsShown("Won"));
    // Gravity keeps its direction while the frame turns, so the wall becomes the ground. Its inner
    // face is at 100, which leaves the star at 80, where it overlaps the goal around 90.
    Tweens::RotateBy(frame, -90, 1);
    game.Wait(3s);
    EXPECT_LT(Distance(star->LocalPosition(), {80, -80}), 3);
    EXPECT_TRUE(game.IsShown("Won"));

    // The body must take over a position set on its node and, without gravity, stay there.
    star->SetLocalPosition({0, 0});
    star->Get<Body>()->SetGravityScale(0);
    game.Wait(1s);
    EXPECT_LT(Length(star->LocalPosition()), .1);
}

TEST(Bodies, SettleAtTheSpeedThatForceAndDragAllowUnlessKinematic) {
    Harness game;
    struct Swimmer : Component {
        // Pushes at every fixed step, as drag would use up a single push.
        void OnFixedUpdate() override { Get<Body>()->AddForce({4, 0}); }
    };
    Node* fish = game.LoadJson(R"({"Body": {"gravity": 0, "drag": 2}})");
    fish->Add<Swimmer>();
    game.Wait(4s);
    const float before = fish->LocalPosition().x;
    game.Wait(1s);
    // Speed settles where drag takes away what the force adds: 4 / 2 = 2 for a mass of one,
    // expected here as 200 canvas units a second. The four seconds before let the start-up die
    // out.
    EXPECT_NEAR(fish->LocalPosition().x - before, 200, 5);

    fish->Get<Body>()->SetKinematic(true);
    // Swimmer goes on adding force, so the exact comparison below shows that a kinematic body
    // ignores it.
    fish->Get<Body>()->Halt();
    const Vec2 stunnedAt = fish->LocalPosition();
    game.Wait(1s);
    EXPECT_EQ(fish->LocalPosition(), stunnedAt);
}

// The wall star's pieces: held as triggers without gravity, a frame is not simulated, and must wake when let go.
TEST(Bodies, HeldPiecesStayUntilLetGoAndThenFall) {
    Harness game;
    game.LoadJson(R"j({"children": [
        {"name": "Floor", "pos": [0, -110], "size": [240, 20], "BoxCollider": {"trigger": false}},
        {"name": "Block", "pos": [0, 40], "size": [40, 40], "BoxCollider": {"trigger": true}, "Body": {"gravity": 0}},
        {"name": "Goal", "pos": [0, -80], "size": [10, 10], "BoxCollider": {"only": "Block", "onEnter": "Won.SetActive(true)"}},
        {"name": "Won", "active": false}]})j");
    Node* block = game.Find("Block");
    game.Wait(1s);
    EXPECT_EQ(block->LocalPosition(), Vec2(0, 40));
    // Moving a held piece by hand must not make it drift or fall.
    block->SetLocalPosition({-20, 30});
    game.Wait(.5s);
    EXPECT_EQ(block->LocalPosition(), Vec2(-20, 30));
    EXPECT_FALSE(game.IsShown("Won"));

    block->Get<Body>()->SetGravityScale(1);
    block->Get<BoxCollider>()->SetTrigger(false);
    game.Wait(2s);
    // It falls straight down at x -20, reaching from -40 to 0, which still overlaps the goal's -5
    // to 5.
    EXPECT_LT(Distance(block->LocalPosition(), {-20, -80}), 2);
    EXPECT_TRUE(game.IsShown("Won"));
}

}  // namespace
