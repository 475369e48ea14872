// The living room as it ships: its doors, the switch that is dead until the generator runs, the masks hung as the
// visiting cards run, and the key to the second floor that ends the first part. The rooms beyond are stand-ins.

#include <fmt/core.h>

#include "game/chapters/ch6/mask_order.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/panel_base.h"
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
            {"name": "C6PocketWatch", "size": [600, 400], "PopBase": {}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << path;
    }
    void Walk(const std::string& door, const char* room) {
        game.TapWhenReady("C6LivingRoom/" + door);
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), room) << door;
        game.Get<PanelBase>("C6LivingRoom")->Btn_Open();
        game.Wait(2s);
    }
    void Close() {
        PopMgr::Instance().ClosePop();
        game.Wait(1s);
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
    game.OpenCloseUp("C6LivingRoom/Watch");
    EXPECT_TRUE(game.IsShown("C6PocketWatch"));
    Close();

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
    Close();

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
// opening, which part 2's hints wait for.
TEST_F(LivingRoom, TheKeyToTheSecondFloorEndsThePartAndLeadsUpstairs) {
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

}  // namespace
}  // namespace Hollowmere
