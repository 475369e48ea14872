/*
 * Checks the ways to run code later or on a signal: delayed actions, named coroutines, per-frame
 * actions, timers, events and notifications. Callbacks append letters to the fixture's trace, so
 * one string comparison proves both which of them ran and in what order. Step and Wait move the
 * game's time, and nothing is expected in the trace before they are called. Most of the cases are
 * about lists that change while they are being run and about callbacks that throw.
 */
#include <gmock/gmock.h>

#include "core/sdk/delay_call_action.h"
#include "core/sdk/event_center.h"
#include "core/time/delay_call.h"
#include "core/time/time_mgr.h"
#include "core/util/notification_center.h"
#include "engine/scene/instantiate.h"
#include "tests/support/harness.h"

namespace {

using namespace Testing;
using Engine::Node;
using Velmora::Core::TimeMgr;
using SdkHost = V_SDK::DelayCallAction;
using testing::ElementsAre;
namespace EventCenter = V_SDK::EventCenter;

void Throw() {
    throw std::runtime_error("careless");
}

struct Scheduling : testing::Test, Harness {
    // The returned action holds the fixture's address and writes to trace when it runs, not when
    // it is made.
    Engine::Action Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    void Beat() { trace += 'b'; }
    void Rest() { trace += 'r'; }
    // Removes its own task from inside the call, so the timer list must survive losing the entry
    // it is running. Object and method together form the key.
    void BeatOnce() {
        trace += 'o';
        TimeMgr::Instance()->RemoveTask({this, &Scheduling::BeatOnce});
    }

    std::string trace;
};

TEST_F(Scheduling, DelayedActionsOutliveTheirOwnerAndEachOthersFailures) {
    Node* owner = Node::Create("Owner");
    DelayCallAction::DelayStart(owner, 0.f, Throw);
    Hollowmere::CoroutineManager::DelayStart(owner, 0.f, Mark('a'));
    DelayCallAction::DelayStart(owner, Frames{5}, Mark('b'));
    SdkHost::DelayAction(owner, 1.f, Mark('c'));
    // The owner goes before a single frame has passed, yet every action above must still run.
    Engine::Destroy(owner);
    EXPECT_EQ(trace, "");
    Step();
    // One step is enough for both the zero delays and the Frames{5} action, and the exception from
    // Throw stops neither.
    EXPECT_EQ(trace, "ab");
    Wait(1s);
    EXPECT_EQ(trace, "abc");
    EXPECT_THAT(Errors(), ElementsAre("careless"));
}

TEST_F(Scheduling, ANamedRoutineIsReplacedRemovedOrDroppedWithItsChapter) {
    Engine::Realm chapter;
    Node* room = Engine::Instantiate(Engine::ParseScene("room", R"({"name":"Room"})"), nullptr, &chapter);
    DelayCallAction::AddCoroutine(nullptr, "HideTopText", SdkHost::DelayFloat(1, Mark('a')));
    // The same name again replaces the routine that would have written 'a'.
    DelayCallAction::AddCoroutine(nullptr, "HideTopText", SdkHost::DelayFloat(2, Mark('b')));
    DelayCallAction::AddCoroutine(room, "Flicker", SdkHost::DelayFloat(1, Mark('c')));
    SdkHost::AddCoroutine(nullptr, "HideTopText", SdkHost::DelayFloat(1, Mark('d')));
    SdkHost::StartCoroutine(SdkHost::DelayFloat(1, Mark('e')));
    // Takes the SDK host's named 'd' but neither the unnamed 'e' nor the routines held by
    // DelayCallAction. Ending the chapter then drops 'c' with its room, which leaves 'e' after one
    // second and 'b' after two.
    SdkHost::RemoveAllCoroutine();
    chapter.End();
    Wait(3s);
    EXPECT_EQ(trace, "eb");
}

TEST_F(Scheduling, PerFrameActionsMayChangeTheirOwnList) {
    SdkHost::AddUpdateAction("first", [this](float) {
        trace += 'a';
        SdkHost::RemoveUpdateAction("first");
        SdkHost::RemoveUpdateAction("second");
        SdkHost::AddUpdateAction("third", [this](float) { trace += 'c'; });
    });
    SdkHost::AddUpdateAction("second", [this](float) { trace += 'b'; });
    Step(3);
    // In the first frame "first" writes 'a' and removes "second" before its turn. "third" joins
    // too late for that frame and writes in the two that follow.
    EXPECT_EQ(trace, "acc");
}

TEST_F(Scheduling, TimersAreKnownByObjectAndMethodAndMayRemoveThemselves) {
    TimeMgr& timers = *TimeMgr::Instance();
    timers.AddTask(0, true, {this, &Scheduling::BeatOnce});
    timers.AddTask(0, false, Throw);
    timers.AddTask(0, false, [&] { timers.AddTask(0, false, Mark('n')); });
    timers.AddTask(1, false, {this, &Scheduling::Rest});
    timers.AddTask(.25f, true, {this, &Scheduling::Beat});
    timers.AddTask(.5f, true, {this, &Scheduling::Beat});
    // Both Beat tasks share one key, and only the earlier, .25 s one is removed.
    EXPECT_TRUE(timers.RemoveTask({this, &Scheduling::Beat}));
    Step();
    // The 'n' task is added while the timers run and still fires within the same step.
    EXPECT_EQ(trace, "on");
    Step(119);
    // 120 frames make two seconds. The .5 s Beat that is left gives four b's, with Rest's single
    // 'r' at one second just before the second of them; the .25 s task would have given eight.
    EXPECT_EQ(trace, "onbrbbb");
    EXPECT_FALSE(timers.RemoveTask({this, &Scheduling::Rest}));
}

TEST_F(Scheduling, APerFrameTaskRunsUntilItSaysItIsDone) {
    int calls = 0;
    TimeMgr::Instance()->ActionUpdate([&](float) {
        // Throwing does not end the task: it is called again until it returns true on the third
        // call, and the last two of the five steps find it gone.
        if (++calls == 1) Throw();
        return calls == 3;
    });
    Step(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(Scheduling, EventsSkipFailedGoneAndStaticListeners) {
    Node* node = Node::Create("Listener");
    // An owner need not be a node; the address of a plain int serves as well.
    const int other = 0;
    EventCenter::AddEvent(this, V_SDK::EventCenterName::UserInfo, [] { Throw(); });
    EventCenter::AddEvent(this, "UserInfo", [this](const std::any& id) { trace += std::any_cast<char>(id); });
    EventCenter::AddEvent(node, "UserInfo", Mark('n'));
    EventCenter::AddEvent(&other, "UserInfo", Mark('o'));
    EventCenter::AddEvent(nullptr, "UserInfo", Mark('x'));
    EventCenter::AddEvent(this, "UserInfo", Throw);
    EventCenter::SendEvent(V_SDK::EventCenterName::UserInfo, '7');
    // The enum value and the text "UserInfo" name the same event. The listener without an owner
    // never writes its 'x', and a listener that throws does not keep the others from their turn.
    EXPECT_EQ(trace, "7no");
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("static function"), "careless"));

    Engine::DestroyNow(node);
    EventCenter::RemoveEvent(this);
    EventCenter::SendEvent("UserInfo");
    EventCenter::SetEvent(this, "UserInfo", [this] { EventCenter::AddEvent(this, "UserInfo", Mark('s')); });
    EventCenter::SendEvent("UserInfo");
    // The second send reaches only 'o'. The third writes 'o' again and then 's', from a listener
    // that was added while that very send was under way.
    EXPECT_EQ(trace, "7noos");
}

TEST_F(Scheduling, NotificationsReachOnlyOwnersThatStayed) {
    using enum Hollowmere::NotificationName;
    auto& center = Hollowmere::NotificationCenter::Instance();
    center.add([this](const std::any&) { Beat(); }, this, Combi);
    // Registered under another owner, so Remove(this) leaves it in place although it writes to the
    // same trace.
    center.add([this](const std::any&) { Rest(); }, &center, Combi);
    center.Do(ShowImage);
    center.Do(Combi);
    center.Remove(this);
    center.Do(Combi);
    // ShowImage has no listeners and adds nothing, the first Combi gives "br", and the one after
    // the removal only 'r'.
    EXPECT_EQ(trace, "brr");
}

}  // namespace
