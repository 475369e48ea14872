/*
 * Checks when hooks, delayed calls, routines, tweens and node memory come to an end, by stepping a
 * Harness and comparing letters, counters and node counts. Destroying a node and freeing it are
 * separate events: a pending step can still run on its destroyed owner, and the node count falls
 * only afterwards. Ending a Realm cuts deeper, since it also drops the steps of its nodes.
 */
#include <gmock/gmock.h>

#include "engine/global.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/tree.h"
#include "engine/time/delay.h"
#include "engine/time/routine.h"
#include "engine/tween/tweens.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using namespace Testing;

/// Writes a letter for each hook.
struct Diary : Component {
    void OnCreate() override { text += 'C'; }
    void OnEnable() override { text += 'E'; }
    void OnStart() override { text += 'S'; }
    void OnDisable() override { text += 'D'; }
    void OnDestroy() override { text += 'X'; }
    void OnUpdate() override { Run(onUpdate); }

    std::string text;
    Action onUpdate;
};

std::size_t NodesInMemory() {
    // Includes destroyed nodes whose memory is still held, so a drop in this number shows when
    // they are really freed.
    return Global<Tree>().NodeCount();
}

TEST(Lifetime, HooksFollowTheInheritedActiveState) {
    Harness game;
    Node* parent = Node::Create("Parent");
    parent->SetActive(false);
    Diary* diary = Node::Create("Child", parent)->Add<Diary>();
    game.Step();
    EXPECT_EQ(diary->text, "");

    parent->SetActive(true);
    game.Step();
    // Hiding and showing again adds D and E but no second S: enabling can repeat, while OnStart
    // ran once.
    parent->SetActive(false);
    parent->SetActive(true);
    Destroy(parent);
    EXPECT_FALSE(diary->IsDestroyed()) << "not before the frame ends";
    game.Step();
    EXPECT_EQ(diary->text, "CESDEDX");
}

TEST(Lifetime, ACallbackMayDestroyItsObjectOutliveItAndChangeTheListBeingWalked) {
    Harness game;
    Diary* first = Node::Create("First")->Add<Diary>();
    Diary* second = Node::Create("Second")->Add<Diary>();
    std::string calls;
    // Clearing onUpdate empties the very slot this lambda runs from, so the callable has to stay
    // alive until it returns; the lines after the assignment still use its captures.
    first->onUpdate = [&, first] {
        first->onUpdate = nullptr;
        DestroyNow(first->GetNode());
        DestroyNow(second->GetNode());
        for (int i = 0; i < 100; ++i) Node::Create("More")->Add<Diary>();
        first->Delay(1, [&, first] {
            first->GetNode()->SetParent(second->GetNode());
            first->SetActive(true);
            calls += first->Name();
            for (int i = 0; i < 100; ++i) Delay(nullptr, 0, [] {});
        });
    };
    second->onUpdate = [&] { calls += "Second"; };
    const Ref<Diary> watched = first;

    game.Step();
    EXPECT_EQ(watched.Get(), nullptr);
    Realm().End();  // asks for memory back while the delayed call is pending
    game.Wait(0.5s);
    // Taken while the one-second call is pending, so it still counts both destroyed nodes. Once
    // that call has run they go, which gives held - 2.
    const std::size_t held = NodesInMemory();
    game.Wait(1s);
    EXPECT_EQ(calls, "First");
    EXPECT_EQ(NodesInMemory(), held - 2);
}

TEST(Lifetime, EndingARealmDropsItsStepsAndFreesItsNodesWhereverTheyStand) {
    Harness game;
    Node* layer = Node::Create("Layer");
    const std::size_t before = NodesInMemory();
    Realm realm;
    Node* room =
        Instantiate(ParseScene("test", R"({"name": "Room", "children": [{"name": "Drawer"}]})"), nullptr, &realm);
    Node* drawer = room->Find("Drawer");
    // Leaving room for layer does not take drawer out of the realm, so it must still be freed when
    // the realm ends.
    drawer->SetParent(layer);
    int calls = 0;
    Delay(drawer, 1, [&] { ++calls; });
    Tweens::Scale(drawer, 2.f, 1).OnComplete([&] { ++calls; });
    const Action handedOut = Clone(drawer)->Guard([&] { ++calls; });
    Delay(room, 0.5f, [&, room] {
        realm.End();
        EXPECT_EQ(room->Name(), "Room") << "the running step finishes";
    });

    game.Wait(2s);
    handedOut();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(NodesInMemory(), before);
}

TEST(Lifetime, AStepMayBuildOnItsDestroyedOwnerWhileRealmsComeAndGo) {
    Harness game;
    Node* layer = Node::Create("Layer");
    const std::size_t before = NodesInMemory();
    Node* window = Instantiate(ParseScene("test", R"({"name": "Window", "children": [{"name": "Row"}]})"), layer);
    Node* row = window->Find("Row");
    Node* early = Clone(row);
    std::string names;
    Delay(window, 0.2f, [=] { Node::Create("Note", window); });
    Delay(window, 0.4f, [&, window, row] {
        // Each copy comes back non-null but already destroyed, even the one aimed at the living
        // layer, because its source is destroyed.
        for (const Node* copy : {Clone(row), Clone(window), Clone(row, layer)})
            EXPECT_TRUE(copy && copy->IsDestroyed());
        Node::Create("LastNote", window);
    });
    // Owned by early, yet it reads window 0.2 s after window's own last step, so window and its
    // children must be held until then.
    Delay(early, 0.6f, [&, window] { names = window->Name() + window->Child(1)->Name(); });

    for (Node* doomed : {early, window}) {
        DestroyNow(doomed);
        Realm().End();
        game.Step();
    }
    game.Wait(0.25s);
    Realm().End();
    game.Wait(1s);
    Realm().End();
    game.Step();
    EXPECT_EQ(names, "WindowNote");
    EXPECT_EQ(layer->ChildCount(), 0);
    EXPECT_EQ(NodesInMemory(), before);
}

TEST(Lifetime, ACopySharesTheFateOfTheParentItIsMadeFor) {
    Harness game;
    Realm realm;
    const Node* stamp = Instantiate(ParseScene("test", R"({"name": "Stamp"})"));
    Node* room = Instantiate(ParseScene("test", R"({"name": "Room"})"), nullptr, &realm);
    Delay(Clone(stamp, room), 1, [] { ADD_FAILURE() << "a step outlived the room"; });
    realm.End();
    EXPECT_TRUE(Clone(stamp, room)->IsDestroyed());
    game.Wait(2s);
}

// The string is held by reference across the wait and must outlive the routine; letter is copied
// into the coroutine frame.
Routine Count(std::string& out, char letter) {
    out += letter;
    co_await Wait::Seconds(0.5f);
    out += letter;
}

Routine CountTwice(std::string& out) {
    co_await Count(out, 'a');
    co_await Count(out, 'b');
}

TEST(Steps, RunOnTheirFrameAndOnlyRoutinesEndWhenTheHostIsHidden) {
    Harness game;
    Node* host = Node::Create("Host");
    std::string out;
    StartRoutine(host, CountTwice(out));
    Delay(host, 1, [&] { out += 'D'; });
    Delay(host, 0, [&] { out += '0'; });
    CallRepeating(host, "Tick", 0.75f, 0.5f, [&] { out += 't'; });
    EXPECT_EQ(out, "a");
    // One step short of the 0.5 s wait. The thirtieth step ends the first Count and starts the
    // second in the same frame, hence "ab".
    game.Step(29);
    EXPECT_EQ(out, "a0");
    game.Step();
    EXPECT_EQ(out, "a0ab");

    host->SetActive(false);
    host->SetActive(true);
    // Runs from 0.5 s to 1.5 s: t at 0.75, D at 1, t at 1.25. No second b appears, because hiding
    // the host ended the routine.
    game.Wait(1s);
    CancelCalls(host, "Tick");
    game.Wait(1s);
    EXPECT_EQ(out, "a0abtDt");

    Time::SetScale(0);
    Delay(host, 0.1f, [&] { out = "game"; });
    Delay(
        host, 0.1f, [&] { out = "real"; }, Clock::Real);
    game.Wait(1s);
    EXPECT_EQ(out, "real");
}

}  // namespace
}  // namespace Engine
