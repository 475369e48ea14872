/*
 * Checks how JSON becomes nodes and components, and what is reported when it cannot. The Describe
 * functions tell the reader which members data may set and which methods it may call; Bell uses
 * them for lists, nested records, node references and events. Tests load a scene, then look nodes
 * up by name and compare fields, positions or error texts. The last tests leave the reader aside
 * for field names looked up by member and for the arithmetic of poses.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Tone { Low, High };

struct Chime {
    static void Describe(Type<Chime>& type) { type.Field<&Chime::tone>().Field<&Chime::then>(); }

    Tone tone = Tone::Low;
    Event then;
};

struct Bell : Component {
    static void Describe(Type<Bell>& type) {
        type.Field<&Bell::chimes>()
            .Field<&Bell::last>()
            .Field<&Bell::ropes>()
            .Field<&Bell::partner>()
            .Field<&Bell::weight>()
            .Operation("Ring", Overload<int>(&Bell::Ring))
            .Operation("Ring", Overload<const std::string&, bool>(&Bell::Ring));
    }
    void Check(DataCheck& check) const override { check.Require(weight > 0, "weighs nothing"); }
    void Ring(int times) { heard += std::to_string(times); }
    void Ring(const std::string& tune, bool loud) { heard += tune + (loud ? "!" : ""); }

    std::vector<Chime> chimes;
    Chime last;
    std::vector<Node*> ropes;
    Bell* partner = nullptr;
    int weight = 1;
    // Left out of Describe, so it is no field: a clone starts with it empty and FieldNameOf throws
    // for it.
    std::string heard;
};
REGISTER_COMPONENT(Bell);

/// Data that calls a member of its base by another name.
struct Clock : Bell {
    // The type of &Clock::weight is int Bell::*, as the member is inherited, so the new name has
    // to be given as text.
    static void Describe(Type<Clock>& type) { type.Extends<Bell>().Field("heft", &Clock::weight); }
};

void ExpectAt(const Node* node, Vec2 expected) {
    EXPECT_LT(Distance(node->CanvasPosition(), expected), 0.01f) << node->Name();
}

TEST(SceneData, ReadsRecordsReferencesAndOverloadedCalls) {
    Harness game;
    // Small refers to ropes that come later in the text, so names can be resolved only after the
    // nodes exist. The grid turns Rope into Rope0 and Rope1. The json delimiter is needed because
    // the text itself contains a parenthesis followed by a quote.
    game.LoadJson(R"json({"name": "Tower", "Bell": {}, "children": [
      {"name": "Loft", "children": [{"name": "Small", "Bell": {"partner": "Tower", "ropes": "Rope*",
         "chimes": [{"tone": "High", "then": ["Ring(3)", "Tower.Ring('noon', true)", "Rope1.SetActive(false)"]}]}}]},
      {"name": "Cellar", "children": [{"name": "Rope", "grid": {"count": 2}}]}]})json");
    const Bell* small = game.Get<Bell>("Small");
    small->chimes.at(0).then.Invoke();

    EXPECT_EQ(small->chimes[0].tone, Tone::High);
    EXPECT_THAT(small->ropes, ElementsAre(game.Find("Rope0"), game.Find("Rope1")));
    EXPECT_EQ(small->heard + small->partner->heard, "3noon!");
    EXPECT_FALSE(game.IsShown("Rope1"));

    const Bell* copy = Clone(small, game.Find("Cellar"));
    copy->chimes.at(0).then.Invoke();
    EXPECT_EQ(copy->partner, small->partner);
    EXPECT_EQ(copy->heard + small->heard, "33") << "a clone's own calls go to the clone";
}

TEST(SceneData, PartsTakeParametersAndOverridesAndGridsPlaceTheirCells) {
    Harness game;
    Assets::Override(AssetKind::Scene, "bell",
                     ParseScene("bell", R"({"params": {"weight": 5}, "Bell": {"weight": "$weight"},
        "children": [{"name": "Clapper", "pos": [0, -10], "tag": "iron$weight"}]})"));
    // Each grid value reaches the template as its weight, replacing the default 5. Bell2 is the
    // third cell, so with two columns it starts the second row at (100, -40), and the overridden
    // Clapper, matched by name, hangs 20 lower at (100, -60).
    game.LoadJson(R"({"children": [{"use": "bell", "name": "Bell", "pos": [100, 0], "with": {"weight": "$value"},
        "grid": {"each": [7, 8, 9], "columns": 2, "step": [50, -40]},
        "children": [{"name": "Clapper", "pos": [0, -20]}]}]})");

    EXPECT_EQ(game.Get<Bell>("Bell1")->weight, 8);
    EXPECT_EQ(game.Find("Bell2/Clapper")->Tag(), "iron9");
    ExpectAt(game.Find("Bell1"), {150, 0});
    ExpectAt(game.Find("Bell2/Clapper"), {100, -60});
}

TEST(SceneData, AFaultNamesItsFileNodeAndCauseAndTheRestIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Gong": {})", "unknown component 'Gong'"},
        {R"("Bell": {"height": 1})", "unknown field 'height'"},
        {R"("Bell": {"weight": "heavy"})", "expected a whole number"},
        {R"("Bell": {"weight": 0})", "weighs nothing"},
        {R"("Bell": {"partner": "Nobody"})", "no node 'Nobody'"},
        {R"("Bell": {"partner": "Sound"})", "has no"},
        {R"("Bell": {"chimes": {"then": "Crack"}})", "unknown operation 'Crack'"},
        {R"json("Bell": {"chimes": {"then": "Ring('x')"}})json", "cannot call 'Ring'"},
        {R"("sprite": "nothing")", "no sprite 'nothing'"},
        {R"("use": "belfry")", "no scene or template 'belfry'"},
        {R"("grid": {"count": 0})", "needs a count"}};
    for (const auto& [keys, cause] : cases) {
        // A fresh Harness for each case keeps earlier errors out, so ElementsAre can demand
        // exactly one.
        Harness game;
        Instantiate(ParseScene(
            "church", std::string(R"({"children": [{"name": "Broken", )") + keys + R"(}, {"name": "Sound"}]})"));
        EXPECT_THAT(game.Errors(), ElementsAre(AllOf(HasSubstr("church"), HasSubstr("Broken"), HasSubstr(cause))));
        EXPECT_TRUE(game.IsShown("Sound")) << keys;
    }
}

TEST(SceneData, AMemberIsKnownByTheNameThatDataGivesIt) {
    const Clock clock;
    EXPECT_EQ(FieldNameOf(static_cast<const Bell&>(clock), clock.weight), "weight");
    EXPECT_EQ(FieldNameOf(clock, clock.weight), "heft") << "the nearest description names it";
    EXPECT_EQ(FieldNameOf(clock, clock.partner), "partner");
    EXPECT_EQ(FieldNameOf(clock, clock.last), "last");
    EXPECT_EQ(FieldNameOf(clock.last, clock.last.tone), "tone");

    EXPECT_THROW(FieldNameOf(clock, clock.heard), std::logic_error) << "not a field";
    // An address alone cannot settle the name: tone is the first member of last and starts where
    // it starts, so the type must match too.
    EXPECT_THROW(FieldNameOf(clock, clock.last.tone), std::logic_error) << "inside a field, at the same address";
}

TEST(Pose, AnchorsPivotsAndReparentingAgreeOnWhereANodeStands) {
    Harness game;
    game.LoadJson(R"({"children": [
      {"name": "Card", "size": [200, 100], "pivot": [0, 0], "rot": 90, "scale": 2, "active": false, "children": [
        {"name": "Pin", "anchor": [1, 1], "pos": [-10, 0]}]},
      {"name": "Table", "pos": [30, 0], "scale": 4}]})");
    Node* pin = game.Find("Pin");
    // The anchor at the far corner gives (200 - 10, 100) from Card's pivot; scale 2 makes it (380,
    // 200), and a quarter turn (-200, 380). Card is inactive, so poses must not depend on being
    // shown.
    ExpectAt(pin, {-200, 380});

    pin->SetParent(game.Find("Table"), Keep::WorldPose);
    ExpectAt(pin, {-200, 380});
    EXPECT_EQ(pin->WorldScale(), Vec2(2));
    EXPECT_EQ(pin->WorldRotation(), 90);

    pin->SetLocalPosition({1, 2});
    game.Find("Table")->SetAnchoredPosition({0, 0});
    // Only Table's scale of 4 acts on (1, 2); the pin's own scale and rotation do not move it.
    ExpectAt(pin, {4, 8});
}

}  // namespace
}  // namespace Engine
