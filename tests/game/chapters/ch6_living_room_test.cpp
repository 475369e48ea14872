// The living room as it ships: its doors, the switch that is dead until the generator runs, the masks hung as the
// visiting cards run, the desserts levelled on their scales, the stag's head that pictures the plug board's draw, and
// the key to the second floor that ends the first part. The rooms beyond, and the plug board, are stand-ins.

#include <fmt/core.h>

#include "game/chapters/ch6/dessert_balance.h"
#include "game/chapters/ch6/dynamo_wiring.h"
#include "game/chapters/ch6/mask_order.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class LivingRoom : public Chapter6Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch6/part1/living_room"},
            {"name": "M6DoorFront", "stretch": true, "MPanelBase": {"m_OperationName": "C6DoorFront"}},
            {"name": "C6Bedroom", "stretch": true, "MPanelBase": {"m_OperationName": "C6Bedroom"}},
            {"name": "C6SecondFloor", "stretch": true, "MPanelBase": {"m_OperationName": "C6SecondFloor"}},
            {"name": "C6PocketWatch", "size": [600, 400], "PopBase": {}},
            {"name": "C6GeneratorRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C6GeneratorRoom"}, "children": [
              {"name": "C6PlugBoard", "size": [600, 500], "ComponentSkip": {}, "C6GDynamoLineLock": {
                  "m_OpreationName": "C6PlugBoardLock", "m_Items": "Plug*", "m_ConnectTrans": "Socket*", "m_Scope": 30},
                "children": [)" +
                  PlugBoard() + "]}]}");
        game.Wait(1.5s);
        ReadOn(game);
    }

    /// A bare plug board: its four sockets at the corners and four plugs in a row.
    static std::string PlugBoard() {
        std::string nodes;
        for (int i = 0; i < 4; ++i) {
            nodes += fmt::format(R"({{"name": "Socket{}", "size": 30, "pos": [{}, {}], "Image": {{}}}}, )", i,
                                 i % 2 ? 180 : -180, i < 2 ? 120 : -120);
        }
        for (int i = 0; i < 4; ++i) {
            nodes += fmt::format(
                R"({{"name": "Plug{}", "size": 30, "pos": [{}, 0], "Image": {{}}, "C6GDynamoItem": {{}}}}{})", i,
                -150 + 100 * i, i < 3 ? ", " : "");
        }
        return nodes;
    }
    void Walk(const std::string& door, const char* room) {
        game.TapWhenReady("C6LivingRoom/" + door);
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), room) << door;
        game.Get<PanelBase>("C6LivingRoom")->Btn_Open();
        game.Wait(2s);
    }
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
    }
};

TEST_F(LivingRoom, OpensWithItsWordsLeadsBackToThePorchAndOpensTheNurseryWithItsKey) {
    EXPECT_EQ(game.CurrentPanel(), "C6LivingRoom");
    EXPECT_TRUE(game.IsDone("D6_102"));
    Walk("ToC6DoorFront", "M6DoorFront");
    Walk("PorchDoor", "M6DoorFront");
    game.OpenCloseUp("C6LivingRoom/Watch");
    EXPECT_TRUE(game.IsShown("C6PocketWatch"));
    game.CloseCloseUp();

    EXPECT_FALSE(game.IsShown("C6LivingRoom/ToC6Bedroom"));
    Say("C6LivingRoom/NurseryDoor", "6_270");
    game.UseItem("QNW_6LR_NurseryKey", "C6LivingRoom/NurseryDoor");
    EXPECT_TRUE(game.IsDone("UseQNW_6LR_NurseryKey"));
    EXPECT_FALSE(game.HasItem("QNW_6LR_NurseryKey"));
    Walk("ToC6Bedroom", "C6Bedroom");
    Reload();
    EXPECT_TRUE(game.IsShown("C6LivingRoom/ToC6Bedroom"));
    EXPECT_FALSE(game.Find("C6LivingRoom/NurseryDoor")->IsActive());
}

// Dead until the regulator has the generator running: then the room is lit, and the switch lights the trolley.
TEST_F(LivingRoom, TheSwitchIsDeadUntilTheGeneratorRunsAndTheRoomStaysLitAfterAReload) {
    EXPECT_TRUE(game.IsShown("C6LivingRoom/Dim"));
    Say("C6LivingRoom/Switch", "6_226");
    EXPECT_FALSE(game.IsDone("TouchQNW_6ML_Switch"));

    DataMgr::SaveDo("C6RegulatorLock");
    Walk("ToC6DoorFront", "M6DoorFront");
    EXPECT_FALSE(game.IsShown("C6LivingRoom/Dim")) << "the house is lit once the regulator is done";
    EXPECT_TRUE(game.IsShown("C6LivingRoom/Lit"));
    Say("C6LivingRoom/Switch", "6_228");
    EXPECT_TRUE(game.IsDone("TouchQNW_6ML_Switch"));
    EXPECT_TRUE(game.IsShown("C6LivingRoom/TrolleyLampsLit"));

    Reload();
    EXPECT_TRUE(game.IsShown("C6LivingRoom/Lit"));
    EXPECT_FALSE(game.IsShown("C6LivingRoom/Dim"));
    EXPECT_TRUE(game.IsShown("C6LivingRoom/SwitchOn"));
    EXPECT_FALSE(game.Find("C6LivingRoom/Switch")->IsActive());
}

// The cards on the mantel run milkman, vicar, postman, driver, and the masks' target is that order: each hook's mask
// is the one on the card above it. Hung so, the last mask lifts off on the nursery key, which stays taken after a
// reload.
TEST_F(LivingRoom, TheMasksHungAsTheCardsRunGiveTheNurseryKeyOnce) {
    game.OpenCloseUp("C6LivingRoom/CardRack");
    ASSERT_TRUE(game.IsShown("C6CardRack"));
    Say("C6CardRack/Cards", "6_223");
    game.CloseCloseUp();

    game.OpenCloseUp("C6LivingRoom/MaskWall");
    auto* lock = game.Get<M6LRMaskLock>("C6MaskWall");
    const auto shown = [&](int hook) { return game.Get<Image>(fmt::format("C6MaskWall/Mask{}", hook))->GetSprite(); };
    EXPECT_NE(lock->m_MyKey, lock->m_Key) << "never starts hung in order";
    for (int hook = 0; hook < 4; ++hook) {
        if (lock->m_MyKey[hook] == hook) continue;
        const int from = static_cast<int>(std::ranges::find(lock->m_MyKey, hook) - lock->m_MyKey.begin());
        game.Tap(fmt::format("C6MaskWall/Mask{}", from));
        game.Tap(fmt::format("C6MaskWall/Mask{}", hook));
        game.Wait(0.3s);
        EXPECT_EQ(shown(hook), lock->m_MaskSprite[hook]) << hook;
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C6MaskWallLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_227"));
    EXPECT_TRUE(game.IsShown("C6MaskWall/Lifted"));
    EXPECT_TRUE(game.IsShown("C6LivingRoom/HungMasks")) << "the room's wall shows the masks as the close-up hangs them";
    game.TapWhenReady("C6MaskWall/NurseryKey");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6LR_NurseryKey"));

    Reload();
    game.OpenCloseUp("C6LivingRoom/MaskWall");
    EXPECT_TRUE(game.IsShown("C6MaskWall/Behind"));
    EXPECT_FALSE(game.IsShown("C6MaskWall/NurseryKey"));
    EXPECT_FALSE(game.IsShown("C6MaskWall/Mask3"));
}

// The stair door ends the part: the key turns, upstairs a cup is set down, and the second floor opens and saves its
// opening, which part 2's hints wait for. There is no way back down, so it waits for the clue in her bedroom's safe.
TEST_F(LivingRoom, TheKeyToTheSecondFloorEndsThePartAndLeadsUpstairs) {
    game.UseItem("QNW_6LR_StairKey", "C6LivingRoom/Stairs");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_542")) << "the stairs say which door the key is for";
    EXPECT_TRUE(game.HasItem("QNW_6LR_StairKey"));
    GameBase::Bag()->CancelUnSelect();
    Say("C6LivingRoom/StairDoor", "6_541");
    game.UseItem("QNW_6LR_StairKey", "C6LivingRoom/StairDoor");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_541"));
    EXPECT_EQ(game.CurrentPanel(), "C6LivingRoom");
    EXPECT_FALSE(game.IsDone("UseQNW_6LR_StairKey"));
    GameDataManager::SaveDoMissionData("C6WallSafeLock");
    GameBase::Bag()->CancelUnSelect();
    Say("C6LivingRoom/StairDoor", "6_271");
    game.UseItem("QNW_6LR_StairKey", "C6LivingRoom/StairDoor");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the stair door's words");
    ReadOn(game);
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("D6_113"));
    EXPECT_EQ(game.CurrentPanel(), "C6SecondFloor");
    EXPECT_TRUE(game.IsDone("OpenC6SecondFloor"));
    Reload();
    game.Get<PanelBase>("C6LivingRoom")->Btn_Open();
    game.Wait(2s);
    Walk("ToC6SecondFloor", "C6SecondFloor");
}

// Each scale's lit lamp, as a player sees it: 0 left heavier, 1 right heavier, 2 level, -1 none lit.
int LitLamp(const M6LRDessertLock& lock, int scale) {
    const Image* lamps[] = {lock.m_LeftLight[scale], lock.m_RightLight[scale], lock.m_LightImage[scale]};
    for (int state = 0; state < 3; ++state) {
        if (lamps[state]->Alpha() > 0.99f) return state;
    }
    return -1;
}

// The trolley wants the lemon cake on its empty plate and the scale lamps on. Then each swap is answered by the lamps,
// and the swap that levels the last scale lifts the cover on the key, in the close-up and in the room alike.
TEST_F(LivingRoom, TheDessertsWaitForTheCakeAndTheLampsAndLevelledLiftTheCoverOnTheKey) {
    game.OpenCloseUp("C6LivingRoom/Trolley");
    auto* lock = game.Get<M6LRDessertLock>("C6Desserts");
    const int missing = static_cast<int>(std::ranges::find(lock->m_MyKey, 2) - lock->m_MyKey.begin());
    EXPECT_FALSE(game.IsShown(fmt::format("C6Desserts/Place{}/Dessert", missing)));
    EXPECT_FALSE(game.IsShown(fmt::format("C6LivingRoom/Dessert{}", missing)));
    // Until the cake is on its plate, a tap on the scales finds the empty plate.
    Say("C6Desserts/EmptyPlate", "6_220");
    game.UseItem("QNW_6CF_Dessert", "C6Desserts/EmptyPlate");
    EXPECT_TRUE(game.IsDone("UseQNW_6CF_Dessert"));
    EXPECT_TRUE(game.IsShown(fmt::format("C6Desserts/Place{}/Dessert", missing)));
    EXPECT_TRUE(game.IsShown(fmt::format("C6LivingRoom/Dessert{}", missing)));
    Say("C6Desserts/Place0", "6_538");
    EXPECT_EQ(lock->ChooseIndex(), -1) << "no tap counts while the lamps are dark";
    game.CloseCloseUp();

    DataMgr::SaveDo("C6RegulatorLock");
    Walk("ToC6DoorFront", "M6DoorFront");
    game.TapWhenReady("C6LivingRoom/Switch");
    game.Wait(1.5s);
    for (int scale = 0; scale < 3; ++scale) EXPECT_EQ(LitLamp(*lock, scale), lock->IsComplete(scale)) << scale;

    // Heavy desserts to two on each side of the widest scale, every other pan light.
    game.OpenCloseUp("C6LivingRoom/Trolley");
    const std::vector<int> heavyPlaces{6, 7, 9, 10};
    int swaps = 0;
    for (const int to : heavyPlaces) {
        if (lock->m_WeightKey[to] == 2) continue;
        int from = 0;
        while (lock->m_WeightKey[from] != 2 || std::ranges::count(heavyPlaces, from)) ++from;
        game.Tap(fmt::format("C6Desserts/Place{}", from));
        game.Tap(fmt::format("C6Desserts/Place{}", to));
        game.Wait(1.2s);
        ++swaps;
        for (int scale = 0; scale < 3; ++scale) EXPECT_EQ(LitLamp(*lock, scale), lock->IsComplete(scale)) << scale;
    }
    ASSERT_GT(swaps, 0);
    EXPECT_TRUE(game.IsDone("C6DessertTrolleyLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_229"));
    EXPECT_TRUE(game.IsShown("C6LivingRoom/CoverUp"));
    EXPECT_FALSE(game.IsShown("C6LivingRoom/Cover"));
    game.TapWhenReady("C6Desserts/StairKey");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6LR_StairKey"));

    Reload();
    game.OpenCloseUp("C6LivingRoom/Trolley");
    EXPECT_TRUE(game.IsShown("C6Desserts/CoverUp"));
    EXPECT_FALSE(game.IsShown("C6Desserts/StairKey"));
    EXPECT_FALSE(game.IsShown("C6Desserts/EmptyPlate"));
}

// A skip leaves the desserts where they are, but its lamps show every scale level and no pan heavier.
TEST_F(LivingRoom, ASkipOfTheDessertsLeavesOnlyTheLevelLampsLit) {
    DataMgr::SaveDo("C6RegulatorLock");
    DataMgr::SaveDo("TouchQNW_6ML_Switch");
    Reload();
    game.OpenCloseUp("C6LivingRoom/Trolley");
    game.UseItem("QNW_6CF_Dessert", "C6Desserts/EmptyPlate");
    auto* lock = game.Get<M6LRDessertLock>("C6Desserts");
    UIRoot::Instance().Btn_Skip();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6DessertTrolleyLock"));
    for (int scale = 0; scale < 3; ++scale) {
        EXPECT_EQ(LitLamp(*lock, scale), DessertScales::kLevel) << scale;
        EXPECT_EQ(lock->m_LeftLight[scale]->Alpha() + lock->m_RightLight[scale]->Alpha(), 0) << scale;
    }
}

// The stag's head pictures, in the place of each socket, the plug that the plug board wants there, as drawn for this
// opening of the chapter, and again after the next.
TEST_F(LivingRoom, TheStagsHeadShowsEachPlugOnItsSocketsPlaceForEachDraw) {
    for (int opening = 0; opening < 2; ++opening) {
        const std::vector<int>& key = game.Get<C6GDynamoLineLock>("C6PlugBoard")->Key();
        game.OpenCloseUp("C6LivingRoom/StagHead");
        ASSERT_TRUE(game.IsShown("C6StagHead"));
        for (int plug = 0; plug < 4; ++plug) {
            EXPECT_EQ(game.Get<Image>(fmt::format("C6StagHead/Plug{}", plug))->GetSprite()->name,
                      fmt::format("stag_head/plug_at{}", key[plug]))
                << "plug " << plug;
        }
        game.CloseCloseUp();
        Reload();
    }
}

}  // namespace
}  // namespace Hollowmere
