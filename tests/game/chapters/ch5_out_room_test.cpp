// The school gate and the yard as they ship, under the chapter's root, with a bare corridor beyond the front door: the
// opening cut scene, the flower bed and its plan, the lamp box, the court drill and its card, and the parcel locker.

#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch5/court_drill.h"
#include "game/chapters/ch5/flower_bed.h"
#include "game/chapters/ch5/lamp_box.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/parcel_locker.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch5Layouts;

class OutdoorRooms : public testing::Test {
protected:
    /// Opens the chapter on `room` with these keys saved; past the cut scene unless "M5SchoolDoorCG" is among them.
    void Open(GameHarness::Values keys = {}, const char* room = "C5SchoolDoor") {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName5", room);
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M5SchoolDoorCG"; })) {
            keys.insert(keys.end(), {{"M5SchoolDoorCG", "1"}, {"D5_001", "1"}, {"D5_101", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission5", keys);
        game.OpenFixture(R"({"Mission5": {"m_P1Panel": ["C5SchoolDoor", "C5Yard", "C5Corridor"]}, "children": [
            {"use": "chapters/ch5/part1/gate"}, {"use": "chapters/ch5/part1/yard"},
            {"use": "chapters/ch5/part1/delivery_card"},
            {"name": "C5Corridor", "MPanelBase": {"m_OperationName": "C5Corridor"}}]})",
                         5);
        game.Wait(1.5s);
    }
    void Tap(const std::string& what, Seconds settle = 0.3s) {
        game.Tap(what);
        game.Wait(settle);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(OutdoorRooms, TheCutScenePlaysOverTheGateThenItsWordsAndTheCaseNoteFollowTheFadeBack) {
    Open({{"M5SchoolDoorCG", "0"}});
    EXPECT_TRUE(game.IsShown("GateOpening"));
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "AnimP5_1");
    EXPECT_EQ(game.TextOf("GateOpening/Caption0/Words"), LanguageManager::GetText("5_250"));

    game.Wait(10s);
    EXPECT_TRUE(game.IsShown("GateOpening/linnet_down") || game.IsShown("GateOpening/carry"));
    EXPECT_TRUE(game.IsShown("GateOpening/Caption2"));
    game.Wait(13s);
    EXPECT_TRUE(game.IsShown("GateOpening/now")) << "the gate as it is now";
    EXPECT_FALSE(game.IsDone("M5SchoolDoorCG"));
    game.Wait(4s);
    EXPECT_FALSE(game.IsShown("GateOpening"));
    EXPECT_TRUE(game.IsDone("M5SchoolDoorCG"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P5_1");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D5_001"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_101")) << "the recorder's note goes on from the first words";
}

// Each bed's token lies on the circle of every ring that holds it, a sixth of a turn on from the bed before it, so a
// turn carries each token exactly onto the next bed and the two shared beds are one place for both rings.
TEST_F(OutdoorRooms, TheFlowerBedsTokensLieOnTheirRingsAndSetAsThePlanShowsTheSundialLiftsOnItsKey) {
    Open();
    game.OpenCloseUp("C5SchoolDoor/Noticeboard");
    EXPECT_TRUE(game.IsShown("C5Plan"));
    EXPECT_TRUE(game.IsDone("TouchC5Plan"));
    PopMgr::Instance().ClosePop();
    game.Wait(1s);

    game.OpenCloseUp("C5SchoolDoor/FlowerBed");
    auto* lock = game.Get<C5ParterreRotateLock>("C5FlowerBed");
    for (int ring = 0; ring < 2; ++ring) {
        const Engine::Vec2 hub = game.Find(fmt::format("C5FlowerBed/Ring{}", ring))->LocalPosition();
        const auto& beds = Layouts::kFlowerBedRings[ring];
        for (int at = 0; at < 6; ++at) {
            const Engine::Vec2 bed = lock->Tokens()[beds[at]]->GetNode()->LocalPosition() - hub;
            const float clockwise = static_cast<float>(90 - 60 * at) * std::numbers::pi_v<float> / 180;
            EXPECT_LT(Distance(bed, Engine::Vec2{130 * std::cos(clockwise), 130 * std::sin(clockwise)}), 0.5f)
                << "ring " << ring << ", bed " << beds[at];
        }
    }
    const auto turns = Rules::Solve(lock->Board());
    ASSERT_TRUE(turns);
    for (const int ring : *turns) Tap(fmt::format("C5FlowerBed/Turn{}", ring));
    EXPECT_TRUE(game.IsDone("C5FlowerBedLock"));
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C5FlowerBed")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_214"));
    EXPECT_FALSE(game.IsShown("C5SchoolDoor/Sundial"));
    // The bed where the rings cross lies at the sundial's foot; its label must not be lost under the lifted sundial,
    // its hole or the key.
    ASSERT_TRUE(game.IsShown("C5SchoolDoor/SnailLabel"));
    const Engine::Rect snail = game.Find("C5SchoolDoor/SnailLabel")->CanvasBounds();
    for (const char* over : {"C5SchoolDoor/Lifted", "C5SchoolDoor/BoxKey"}) {
        EXPECT_FALSE(snail.Overlaps(game.Find(over)->CanvasBounds())) << over;
    }
    game.TapWhenReady("C5SchoolDoor/BoxKey");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_5S_BoxKey"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5SchoolDoor/SundialUp"));
    EXPECT_FALSE(game.IsShown("C5SchoolDoor/BoxKey"));
}

TEST_F(OutdoorRooms, TheGutterRunsForAMomentAsTheFloodedRoad) {
    Open();
    const auto* gutter = game.Get<OperationTransformation>("C5SchoolDoor/Gutter");
    game.WaitUntil([gutter] { return gutter->IsTransformed(); }, 20s, "the flooded road");
    game.Tap("C5SchoolDoor/Gutter");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C5_Gutter"));
    EXPECT_TRUE(game.IsDone("D5_106"));
}

// The yard's first words; the lamp box shut until the sundial's key turns in it; the three lamps lit by the box's
// answer, which lights the court and the porch and opens the front door on the corridor.
TEST_F(OutdoorRooms, TheLampBoxTakesTheKeyAndLitItOpensTheFrontDoorAndTheDrill) {
    Open({}, "C5Yard");
    EXPECT_TRUE(IsTalking(game));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_102"));
    EXPECT_FALSE(game.IsShown("C5Yard/ToC5Corridor")) << "the door waits for the lamps";
    Tap("C5Yard/FrontDoor");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_220"));
    Tap("C5Yard/LampBox");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_218"));
    EXPECT_FALSE(game.IsShown("C5LampBox"));

    game.Give("QNW_5S_BoxKey");
    game.UseItem("QNW_5S_BoxKey", "C5Yard/LampBox");
    EXPECT_TRUE(game.IsDone("UseQNW_5S_BoxKey"));
    game.OpenCloseUp("C5Yard/LampBoxOpen");
    ASSERT_TRUE(game.IsShown("C5LampBox"));
    for (const int button : Layouts::kLampBoxAnswer) {
        EXPECT_FALSE(game.IsDone("C5YardLampsLock"));
        Tap(fmt::format("C5LampBox/Button{}", button));
    }
    EXPECT_TRUE(game.IsDone("C5YardLampsLock"));
    game.Wait(1s);
    for (int lamp = 0; lamp < 3; ++lamp) {
        EXPECT_EQ(game.Get<Image>(fmt::format("C5LampBox/Lamp{}", lamp))->Alpha(), 1) << "lamp " << lamp;
    }
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C5LampBox"));
    EXPECT_TRUE(game.IsShown("C5Yard/Lit"));
    EXPECT_FALSE(game.IsShown("C5Yard/Cones")) << "the dim cones' words give way to the drill";
    game.TapWhenReady("C5Yard/ToC5Corridor");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C5Corridor");
}

// The drill walked as the bot walks it: a tap on each cone of the one chain that is not already numbered.
TEST_F(OutdoorRooms, TheDrillWalkedToTwentyOneDropsTheCardWhoseCodeIsReadInTheBag) {
    Open({{"UseQNW_5S_BoxKey", "1"}, {"C5YardLampsLock", "1"}, {"D5_102", "1"}}, "C5Yard");
    EXPECT_TRUE(game.IsShown("C5Yard/NetCard"));
    game.OpenCloseUp("C5Yard/CourtDrill");
    auto* drill = game.Get<C5BaskeballLock>("C5CourtDrill");
    for (const int cell : Layouts::kCourtDrillPath) {
        if (Layouts::kCourtDrill[cell] == 0) Tap(fmt::format("C5CourtDrill/Cone{}", cell), 0.1s);
    }
    EXPECT_TRUE(game.IsDone("C5CourtDrillLock"));
    EXPECT_EQ(drill->LineCount(), 20);
    EXPECT_EQ(game.TextOf("C5CourtDrill/Cone4/Text"), "21");
    game.Wait(2s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_227"));
    EXPECT_FALSE(game.IsShown("C5Yard/NetCard"));
    game.TapWhenReady("C5Yard/DeliveryCard");
    game.Wait(1s);
    ASSERT_TRUE(game.HasItem("QNW_5GR_DeliveryCard"));

    game.Tap(GameBase::Bag()->GetItemByName("QNW_5GR_DeliveryCard")->m_Trigger);
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsShown("QNW_5GR_DeliveryCard(Clone)"));
    const std::string card = game.TextOf("QNW_5GR_DeliveryCard(Clone)/Words");
    EXPECT_EQ(card, LanguageManager::GetText("5_226"));
    EXPECT_NE(card.find("Qb7Kd4"), std::string::npos);
}

// The code typed as the card gives it: the case key for the capitals, and once the wrong case, which clears the row.
TEST_F(OutdoorRooms, TheLockerTakesTheCardsCodeInItsCasesAndLetsOutTheBulbs) {
    Open({{"GetQNW_5GR_DeliveryCard", "1"}});
    game.OpenCloseUp("C5SchoolDoor/Locker");
    auto* locker = game.Get<C5TBODeliveryLockerPassWordLock>("C5Locker");
    EXPECT_EQ(game.TextOf("C5Locker/Letters/Key26/Text"), "q");
    const auto type = [&](std::string_view code) {
        for (const char c : code) {
            if (c == '^') {
                Tap("C5Locker/Case", 0.05s);
                continue;
            }
            const bool isDigit = c >= '0' && c <= '9';
            const int key = isDigit ? c - '0' : 10 + (std::tolower(c) - 'a');
            Tap(std::string(isDigit ? "C5Locker/Digits/Key" : "C5Locker/Letters/Key") + std::to_string(key), 0.05s);
        }
        game.Wait(1s);
    };
    type("qb7kd4");
    EXPECT_FALSE(game.IsDone("C5LockerLock")) << "the capitals matter";
    EXPECT_EQ(locker->Typed(), std::vector<int>(6, 0));
    type("^Q^b7^K^d4");
    EXPECT_TRUE(game.IsDone("C5LockerLock"));
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C5SchoolDoor/LockerOpen"));
    EXPECT_FALSE(game.IsShown("C5SchoolDoor/Locker"));
    game.TapWhenReady("C5SchoolDoor/Bulbs");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_52LZLA_LightAll"));
}

}  // namespace
}  // namespace Hollowmere
