// Leaving chapter 8 with its moving things under way: the box's bolt being turned (its two later turns of sound and
// the completion behind them), the nursery door's sights sweeping, and the bus in with its ring running, whose end
// would bring the game-over panel, and the traffic passing.
// Each ends with the chapter: the chapter opened again straight after hears, saves and hides nothing of them.

#include <array>
#include <functional>

#include "engine/audio/mixer.h"
#include "engine/base/lists.h"
#include "game/chapters/ch8/bus.h"
#include "game/chapters/ch8/home_door.h"
#include "game/chapters/ch8/post_box.h"
#include "game/flow/game_manager.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

class LeavingChapter8 : public Chapter8Bench {
protected:
    void Open() {
        game.PrepareSave("Hollowmere_Mission8", {{"C8BlindLock", "1"},
                                                 {"OpenC8Bus", "1"},
                                                 {"C8HomeCG", "1"},
                                                 {"C8Home", "1"},
                                                 {"D8_201", "1"},
                                                 {"UseQNW_8GJZ_Pistol1", "1"}});
        OpenRooms(R"({"use": "chapters/ch8/part1/bus_stop"}, {"use": "chapters/ch8/part1/notice_grime"},
            {"use": "chapters/ch8/part1/cab_buttons"}, {"use": "chapters/ch8/part1/bus"},
            {"use": "chapters/ch8/part2/home"}, {"use": "chapters/ch8/part2/stair_clock"},
            {"name": "M8Indoor", "stretch": true, "MPanelBase": {"m_OperationName": "C8Indoor"}},
            {"name": "C8Nursery", "stretch": true, "MPanelBase": {"m_OperationName": "C8Nursery"}})");
        game.Wait(2s);
        ReadOn(game);
    }
    /// Back to the start window and, at once, into the chapter again; then long enough for anything left over from
    /// the first visit to have fired.
    void LeaveAndComeBack() {
        Global<Mixer>().TakePlayed();
        GameManager::Instance().BackToStart();
        game.Wait(0.3s);
        GameManager::Instance().EnterMission(static_cast<MissionName>(8));
        game.Wait(6s);
        ReadOn(game);
    }
    /// The chapter's own effects heard since `LeaveAndComeBack` began.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (std::string& sound : Global<Mixer>().TakePlayed()) {
            if (Has(kMoving, sound)) heard.push_back(std::move(sound));
        }
        return heard;
    }
    static constexpr std::array<const char*, 7> kMoving{"ScrewWrench", "GunFire", "BusStop",  "BusOpen",
                                                        "BusPass",     "Error",   "Unlocking"};
};

TEST_F(LeavingChapter8, WhatTheBoxTheDoorAndTheBusHaveUnderWayEndsWithTheChapter) {
    struct Leg {
        const char* what;
        std::function<void()> start;
    };
    const Leg legs[] = {
        {"the bolt being turned",
         [&] {
             auto* box = game.Get<C8BBoxLock>("C8Box");
             box->Btn_Open();
             game.Wait(1.2s);
             game.UseItem("QNW_7GJZ_Wrenches2", "C8Box/WrenchIn");
             ASSERT_TRUE(box->IsRunning());
             box->m_ComponentImage->GetNode()->SetAnchoredPosition({0, -32});
             box->Btn_TouchTriggerClick(0);
             game.Wait(0.3s);
             ASSERT_TRUE(box->IsTurning());
         }},
        {"the door's sights sweeping",
         [&] {
             auto* door = game.Get<C8HHomeDoorLock>("C8NurseryDoor");
             door->Btn_Open();
             game.Wait(1.5s);
             const float x = door->m_AimAtImage[0]->GetNode()->AnchoredPosition().x;
             game.Wait(0.2s);
             ASSERT_NE(door->m_AimAtImage[0]->GetNode()->AnchoredPosition().x, x);
             // Tapped once: the second sight sweeps too, and a shot would be the next tap.
             door->Btn_TouchTriggerClick(0);
             game.Wait(0.2s);
         }},
        {"the bus in, its ring running, the traffic passing",
         [&] {
             auto* bus = game.Get<C8BBusLock>("C8Bus");
             bus->Btn_Open();
             game.WaitUntil([&] { return bus->IsAnswering(); }, 15s, "the ring");
             ASSERT_TRUE(bus->IsCarLoopRunning());
         }},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.what);
        Open();
        leg.start();
        if (HasFatalFailure()) return;
        LeaveAndComeBack();

        EXPECT_EQ(Heard(), std::vector<std::string>{});
        EXPECT_FALSE(game.IsDone("C8BoxLock"));
        EXPECT_FALSE(game.IsDone("C8HomeDoorLock"));
        EXPECT_FALSE(game.IsDone("M8BulletDoor3"));
        EXPECT_FALSE(game.IsInputBlocked());
        EXPECT_TRUE(game.IsShown("Window_Bag")) << "no bag hidden by the visit before";
        EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
        EXPECT_FALSE(game.Get<C8BBusLock>("C8Bus")->IsCarLoopRunning());
        EXPECT_FALSE(game.Get<C8BBoxLock>("C8Box")->IsTurning());
        game.Restart();
    }
}

}  // namespace
}  // namespace Hollowmere
