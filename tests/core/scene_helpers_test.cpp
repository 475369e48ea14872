/*
 * Checks how singletons and scene components are made, where they land in the node tree, and what
 * Instance() returns once one is disposed of or destroyed. The small types in Sample are the
 * subjects, and further tests fix the visiting order of the node searches and the geometry of a
 * line between two nodes. The fixture mixes in Harness, whose Step and WaitUntil advance the game
 * and whose Errors holds what was logged.
 */
#include <gmock/gmock.h>

#include "core/assets/load_operation.h"
#include "core/scene/engine_extensions.h"
#include "core/scene/mono_singleton.h"
#include "core/scene/scene_objects.h"
#include "core/sdk/delay_call_action.h"
#include "core/time/time_mgr.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "tests/support/harness.h"

namespace Sample {

class Plain : public Singleton<Plain> {
public:
    void OnSingletonInit() override { ++starts; }
    int starts = 0;

private:
    // The constructor is private, so SingletonCreator can build the object only through this
    // friendship.
    friend SingletonCreator;
    Plain() = default;
};

struct Lamp : MonoSingleton<Lamp> {
    static constexpr MonoSingletonAttribute kPlacement{"Hall/Lamp"};
};
struct Homeless : MonoSingleton<Homeless> {
    static constexpr MonoSingletonAttribute kPlacement{""};
};
struct Placed : SingletonSceneComponent<Placed> {};

}  // namespace Sample

namespace {

using namespace EngineExtensions;
using namespace Sample;
using Engine::Node;
using testing::ElementsAre;
using Velmora::Core::TimeMgr;

struct SceneHelpers : testing::Test, Testing::Harness {};

TEST_F(SceneHelpers, ADisposedSingletonStaysValidAndIsReplaced) {
    Plain& first = Plain::Instance();
    EXPECT_EQ(&Plain::Instance(), &first);
    first.Dispose();
    EXPECT_NE(&Plain::Instance(), &first);
    // Read through the old reference: the object must keep its storage after Dispose, and a
    // replacement counts starts in its own field.
    EXPECT_EQ(first.starts, 1);
}

TEST_F(SceneHelpers, ComponentSingletonsLandWhereTheirOwnFamilysMarkSays) {
    // Hall has to exist before the first Lamp::Instance(), because the lamp is expected under this
    // very node.
    Node* hall = Node::Create("Hall");
    EXPECT_EQ(Lamp::Instance()->GetNode()->Parent(), hall);
    EXPECT_EQ(Homeless::Instance()->Name(), "Singleton of Homeless");
    EXPECT_EQ(V_SDK::DelayCallAction::Instance()->GetNode()->Path(), "[MonoSingelton]/DelayCallAction");
    EXPECT_EQ(TimeMgr::Instance()->GetNode()->Path(), "V_SDK/TimeMgr");

    Engine::Assets::Override(Engine::AssetKind::Scene, "next", Engine::ParseScene("next", R"({"name":"Next"})"));
    LoadLevelOperation load("next", LoadSceneMode::Single);
    WaitUntil([&] { return load.IsDown(); });
    EXPECT_TRUE(TryFind("Next") && TryFind("TimeMgr") && TryFind("Singleton of Homeless"));
    EXPECT_FALSE(TryFind("Hall"));
}

TEST_F(SceneHelpers, OnlyTheGamesFamilyReplacesAnInstanceDestroyedByHand) {
    Lamp* adopted = Node::Create("Anywhere")->Add<Lamp>();
    EXPECT_EQ(Lamp::Instance(), adopted);
    Engine::DestroyNow(adopted->GetNode());
    EXPECT_FALSE(Lamp::Instance()->IsDestroyed());

    TimeMgr::Instance()->Dispose();
    // Fetched before the frame passes, so a destruction still pending from Dispose must not take
    // the replacement along.
    TimeMgr* second = TimeMgr::Instance();
    Step();
    EXPECT_FALSE(second->IsDestroyed());
    Engine::DestroyNow(second->GetNode());
    // For TimeMgr the destroyed object stays the instance. Only the pointers are compared; nothing
    // is read through them.
    EXPECT_EQ(TimeMgr::Instance(), second);
}

TEST_F(SceneHelpers, ASceneComponentIsMadeWhenMissingAndCopiesRemoveThemselves) {
    Placed* first = Placed::Instance();
    EXPECT_THAT(Errors(), ElementsAre("Sample.Placedis nothing"));
    Node* other = Node::Create("Other");
    other->Add<Placed>();
    Step();
    EXPECT_FALSE(other->Get<Placed>());
    EXPECT_EQ(Placed::Instance(), first);
}

TEST_F(SceneHelpers, SearchesKeepTheirOrders) {
    Node* root = LoadJson(R"({"name":"Root", "Image":{}, "children":[
        {"name":"A", "active":false, "Image":{}, "children":[{"name":"Key", "Image":{}}]}, {"name":"Key"}]})");
    EXPECT_EQ(FindChild_ByName(root, "Root"), root);
    // Two nodes are called Key. This search meets the direct child first, while the next one
    // descends into A before it looks at A's sibling, even though A is inactive.
    EXPECT_EQ(FindChild_ByName(root, "Key"), root->Find("Key"));
    EXPECT_EQ(FindChildSceneObjectByName(root, "Key"), root->Find("A/Key"));
    EXPECT_EQ(GetChildByName(root, "Key", true, false), root->Find("Key"));

    const auto image = [&](const char* path) { return root->Find<Engine::Image>(path); };
    // Children come before their parent here: A/Key, then A, then the root.
    EXPECT_THAT(FindComponentsInChildren<Engine::Image>(root), ElementsAre(image("A/Key"), image("A"), image(".")));
    EXPECT_THAT(FindComponentsInChildren<Engine::Image>(root, true, false), ElementsAre(image(".")));
    // The name search settles on the shallow Key, which has no Image, so the result is null
    // although A/Key has one.
    EXPECT_FALSE(FindComponent_BFS<Engine::Image>(root, "Key"));
    EXPECT_THAT(Errors(), ElementsAre("Component is null, type = Image"));
}

TEST_F(SceneHelpers, ALineFollowsItsEnds) {
    Node* root = LoadJson(R"({"name":"Rope", "DrawLineUseImage":{"Point1":"A", "Point2":"B", "Line":"Line"},
        "children":[{"name":"A", "pos":[10,20]}, {"name":"B"}, {"name":"Line", "Image":{}}]})");
    // B now stands 100 units from A, (10, 20) to (10, 120), so the line must be 100 long and
    // turned until its local point (100, 0) meets B.
    root->Find("B")->SetAnchoredPosition({10, 120});
    Step();
    const Node* line = root->Find("Line");
    EXPECT_EQ(line->Size(), Engine::Vec2(100, 15));
    EXPECT_LT(Engine::Distance(line->LocalToCanvas({100, 0}), {10, 120}), 0.01f);
}

}  // namespace
