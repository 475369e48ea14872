// The street as a game, its car key and its phone box, each in a bench of its own.

#include <gtest/gtest.h>

#include "core/sdk/channel.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/street.h"
#include "game/data/data_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/sound_manager.h"
#include "game/framework/game_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The cut scene ends when its End button is tapped; the car opens once its one key hotspot is worked.
constexpr char kStreet[] = R"j("M2Street2": {"m_OperationName": "Street", "m_CgAnim": "Cg", "m_CarDoorImage": "Door",
    "m_CarKeyItem": $keys,
    "m_CompleteMPanelBase": {"m_CompletesName": "M2P1Over", "m_CompletesCall": "Arrived.SetActive(true)"}})j";
constexpr char kStreetThings[] = R"j({"name": "Door", "size": 80, "pos": [300, 0], "Image": {}},
    {"name": "Lock", "OperationItem": {"m_OperationName": "UseCar_Key", "m_ObjActiveTrue": "Inside"}},
    {"name": "Inside", "size": 60, "pos": [-300, 0], "Image": {}, "active": false},
    {"name": "Arrived", "active": false},
    {"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"}, "children": [
      {"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]})j";

class StreetBench : public RoomBench {
protected:
    /// Past the cut scene unless `first`.
    void OpenStreet(bool first = false, const std::string& keys = R"(["Lock"])") {
        // The save has to be in place before the room opens, because the street looks at this flag
        // while opening to choose whether the cut scene plays. It is the same flag the street
        // writes itself once the scene has been seen.
        if (!first) game.PrepareSave("Hollowmere_Mission1", {{"M2Street2CG", "1"}});
        std::string panel = kStreet;
        // Five is the length of `$keys`. What goes in is JSON text, so the default gives a list
        // with the one hotspot `Lock` and `[]` gives an empty list. The placeholder must be
        // present in the text, since a failed search would make `replace` throw.
        panel.replace(panel.find("$keys"), 5, keys);
        OpenRoom(panel, kStreetThings);
        street = game.Get<M2Street2>("Room");
    }

    // Null until `OpenStreet` has run, so each test opens the street before it uses this pointer.
    M2Street2* street = nullptr;
};

TEST_F(StreetBench, TheFirstOpeningPlaysTheCutSceneAndPartOneEndsOnlyAfterItsFade) {
    OpenStreet(true);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Cg"));
    EXPECT_FALSE(game.IsDone("M2P1Over"));

    // `End` calls `Room.CGEnd`. Half a second later the scene is already hidden but the fade is
    // still running, so nothing may be saved yet; another second covers the rest of it, and then
    // both flags must be there.
    game.Tap("Cg/End");
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_FALSE(game.IsDone("M2Street2CG")) << "saved when the fade back has ended";
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("M2Street2CG"));
    EXPECT_TRUE(game.IsDone("M2P1Over"));
    EXPECT_TRUE(game.Find("Arrived")->IsActive()) << "what waits for the end of part one runs at once";
    EXPECT_FALSE(game.IsInputBlocked());

    // The room is closed and opened again in the same session, with no reload between, so the
    // second opening must see the flag saved a moment ago.
    street->Close();
    street->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg")) << "it plays once";
}

// The cut scene as it ships: the doctor lands, her lives appear over her head and their counter ticks over.
TEST_F(StreetBench, TheLivesCounterTicksOverOnceTheDoctorHasLanded) {
    // Only the street comes from the shipped chapter. The other four rooms are empty panels that
    // have a name and nothing else.
    game.OpenFixture(R"({"name": "Mission2", "Mission2": {"m_P1Panel": []}, "children": [
        {"use": "chapters/ch2/part2/street"}, {"name": "Cybercafe", "MPanelBase": {}},
        {"name": "GorvoGround", "MPanelBase": {}}, {"name": "SproutwarRoom1", "MPanelBase": {}},
        {"name": "RingNetwork", "MPanelBase": {}}]})",
                     2);
    auto* lives = game.Get<Image>("StreetCG/Land/Lives");
    // Sampling starts from the moment the counter is fully visible, not from a fixed time after
    // opening, so the sounds heard below are placed relative to its appearance.
    game.WaitUntil([&] { return lives->Alpha() >= 1; }, 15s, "the lives counter");
    // The landing's thud is over a tenth of a second later; the counter sounds after it.
    std::string heard;
    // Twelve samples a tenth of a second apart cover 1.2 seconds, with one character each: `#`
    // while an effect sounds and `.` while it is quiet.
    for (int sample = 0; sample < 12; ++sample) {
        heard += SoundManager::Instance().EffectIsPlay() ? '#' : '.';
        game.Wait(0.1s);
    }
    // A quiet sample followed by a sounding one means that a new sound began. `##...##.....`
    // passes, with the match at index 4, while `##..........` is the thud alone and fails.
    EXPECT_NE(heard.find(".#"), std::string::npos) << heard;
}

TEST_F(StreetBench, ThePublishersChannelOpensWithPartOneOver) {
    game.Boot();
    // The channel is set before the street opens, because the opening is where it takes effect.
    // The save is left without the cut scene's flag, so both flags checked below can only come
    // from this opening.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    OpenStreet(true);
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_TRUE(game.IsDone("M2P1Over"));
    EXPECT_TRUE(game.IsDone("M2Street2CG"));
}

TEST_F(StreetBench, TheCarDoorGoesOnceEveryKeyHotspotIsWorkedAndAtOnceWithoutOne) {
    OpenStreet();
    EXPECT_TRUE(game.IsShown("Door"));
    // Called directly, without the key's close-up. It has to finish the hotspot `Lock`, which
    // saves `UseCar_Key` and shows `Inside` through `m_ObjActiveTrue`, and with the only listed
    // hotspot done the door goes too.
    street->UseCarKey();
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Door"));
    EXPECT_TRUE(game.IsShown("Inside"));
    EXPECT_TRUE(game.IsDone("UseCar_Key"));
}

TEST_F(StreetBench, WithNoCarKeyHotspotTheDoorIsHiddenAtOnce) {
    // With an empty list there is no hotspot left to wait for, so the condition for opening the
    // car already holds. No wait follows, because the door must be gone as soon as the room is
    // open.
    OpenStreet(true, "[]");
    EXPECT_FALSE(game.IsShown("Door"));
}

// The key's close-up, opened from the bag while in the street.
constexpr char kKeyPop[] =
    R"j({"size": 400, "M2StreetKeyPop": {"m_KeyImage": "Key", "m_Operations": "Used"}, "children": [
    {"name": "Key", "size": [200, 60], "Image": {}},
    {"name": "Used", "OperationItem": {"m_OperationName": "UseCar_Key"}}]})j";

TEST_F(StreetBench, TheKeyTurnsInOpensTheCarAndTurnsBackBeforeItLeavesTheBag) {
    // The template must be registered under the item's name before the close-up is opened. The
    // copy made from it appears in the tree as `Shed_Key(Clone)`.
    game.SetTemplate("Shed_Key", kKeyPop);
    OpenStreet();
    GameBase::Bag()->GetItemId("Shed_Key", false);
    game.Wait(1s);
    PopMgr::Instance().OpenBagPop("Shed_Key");
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsInputBlocked()) << "while it turns";
    // The node is kept across `ClosePop`, which works because the close-up stays alive while the
    // key turns back. It is last read half a second after closing, before the close-up has
    // finished.
    const Node* key = game.Find("Shed_Key(Clone)/Key");
    game.Wait(1s);
    EXPECT_NEAR(key->Rotation(), 120, 0.5);
    // The hotspot in the close-up has the same operation name as `Lock` in the street, so working
    // it here also counts for the car and the door goes.
    EXPECT_TRUE(game.IsDone("UseCar_Key"));
    EXPECT_FALSE(game.IsShown("Door"));

    PopMgr::Instance().ClosePop();
    game.Wait(0.5s);
    // The key rests at 120 degrees when turned and starts from 0, so a value strictly between 1
    // and 119 shows it on its way. The item has to stay in the bag during that time and leaves
    // only when the turn has ended.
    EXPECT_GT(key->Rotation(), 1) << "turning back";
    EXPECT_LT(key->Rotation(), 119);
    EXPECT_NE(GameBase::Bag()->GetItemByName("Shed_Key"), nullptr);
    game.Wait(1s);
    EXPECT_EQ(GameBase::Bag()->GetItemByName("Shed_Key"), nullptr) << "its hotspot is done";
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(StreetBench, WhileTheKeyTurnsBackItsSlotInTheBagCannotOpenItAgain) {
    std::string pop = kKeyPop;
    pop.replace(pop.find("UseCar_Key"), 10, "UseVan_Key");  // so the key stays in the bag
    game.SetTemplate("QNW_2Coffeenet_CarKey", pop);
    OpenStreet();
    Window_Bag& bag = *GameBase::Bag();
    bag.GetItemId("QNW_2Coffeenet_CarKey", false);
    game.Wait(1s);
    // The slot is looked up afresh at every use. The lookup's result is used without a null check,
    // so this works only while the key stays in the bag.
    const auto slot = [&bag] { return bag.GetItemByName("QNW_2Coffeenet_CarKey")->m_Trigger; };
    game.Tap(slot());
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsShown("QNW_2Coffeenet_CarKey(Clone)/Key"));
    PopMgr::Instance().ClosePop();
    // A short wait, to land inside the turn back. After the longer wait below, the same slot must
    // open the close-up again.
    game.Wait(0.3s);
    EXPECT_FALSE(game.CanTap(slot())) << "while it turns back";
    game.Wait(1.5s);

    game.Tap(slot());
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("QNW_2Coffeenet_CarKey(Clone)/Key"));
}

// Three pieces of junk in a box; the booth sorts them at every drop.
constexpr char kBooth[] = R"j({"name": "Opener", "size": 50, "pos": [0, 250], "Button": {"onClick": "Booth.Btn_Open"}},
    {"name": "Booth", "size": [700, 440], "M2StreetTelephoneBooth": {"m_Move": ["Box", "Flyer", "Can"]}, "children": [
      {"name": "Box", "size": 80, "pos": [-200, 1], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Box", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsAlpha": false, "m_EndDragCall": "Booth.UpdateItemMove"}},
      {"name": "Flyer", "size": 80, "pos": [0, 1], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Flyer", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsSave": false, "m_IsAlpha": false, "m_EndDragCall": "Booth.UpdateItemMove"}},
      {"name": "Can", "size": 80, "pos": [200, 2], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Can", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsAlpha": false, "m_EndDragCall": "Booth.UpdateItemMove"}}]})j";

class PhoneBooth : public RoomBench {
protected:
    void SetUp() override {
        // The booth sits in a plain panel instead of the street, so only the box and its junk are
        // at work. `Opener` calls `Booth.Btn_Open`, and the wait lets the box finish opening
        // before a test drags anything.
        OpenRoom(R"("MPanelBase": {})", kBooth);
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        // Children are listed in tree order, and a later child is drawn over an earlier one, so
        // the last name is the piece on top.
        for (const Node* child : game.Find("Booth")->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(PhoneBooth, PiecesOfTheSameHeightKeepTheirOrderAndTheLowestLiesOnTop) {
    // Box and Flyer both lie at height 1 and Can at 2. Sorting from high to low puts Can first,
    // and the tie keeps Box before Flyer as in the fixture.
    game.Get<M2StreetTelephoneBooth>("Booth")->UpdateItemMove();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Can", "Box", "Flyer"}));
    // Box goes from height 1 to -99, below Flyer at 1, so it moves to the end of the list and lies
    // on top.
    game.DragBy("Box", {0, -100});
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Can", "Flyer", "Box"}));
}

TEST_F(PhoneBooth, ADropOutsideTheBoxSitsOnItsEdgeAndEveryPlaceIsSavedButOnlySomeAreRestored) {
    // Box starts at (-200, 1), so this drag would take it to (-600, 401). Its limits hold it at
    // `minX` -300 and `maxY` 150.
    game.DragBy("Box", {-400, 400});
    game.DragBy("Flyer", {0, -80});
    const Vec2 box = game.Find("Booth/Box")->AnchoredPosition();
    EXPECT_EQ(box, Vec2(-300, 150));
    EXPECT_FLOAT_EQ(DataMgr::GetFloat("BoxX"), -300);
    EXPECT_FLOAT_EQ(DataMgr::GetFloat("BoxY"), 150);
    // Flyer goes from 1 to -79. It has `m_IsSave` false, which stops its place from being restored
    // after the reload but not from being written.
    EXPECT_NEAR(DataMgr::GetFloat("FlyerY"), -79, 1) << "written although it is not restored";

    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(game.Find("Booth/Box")->AnchoredPosition(), box);
    EXPECT_EQ(game.Find("Booth/Flyer")->AnchoredPosition(), Vec2(0, 1));
}

// The shipped street, past its cut scene: the key chosen in the bag unlocks the car, and the penny can be tapped only
// once the box over it has been dragged aside.
TEST(ShippedStreet, TheKeyFromTheBagOpensTheCarAndThePennyLiesUnderTheJunk) {
    GameHarness game;
    game.PrepareSave("Hollowmere_Mission2", {{"M2Street2CG", "1"},
                                             {"M2P1Over", "1"},
                                             {"D2_201", "1"},
                                             {"ExitPanelName2", "Street2"},
                                             {"C2Street2x", "-132"}});  // the car and the phone box in view
    game.OpenFixture(R"({"MissionBase": {}, "children": [{"use": "chapters/ch2/part2/street"}]})", 2);
    game.Wait(2s);
    game.ClearLog();
    Window_Bag& bag = *GameBase::Bag();
    bag.GetItemId("QNW_2Coffeenet_CarKey", false);
    game.Wait(1s);
    game.Tap(bag.GetItemByName("QNW_2Coffeenet_CarKey")->m_Trigger);
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("UseQNW_2Coffeenet_CarKey"));
    PopMgr::Instance().ClosePop();
    game.Wait(2s);
    EXPECT_EQ(bag.GetItemByName("QNW_2Coffeenet_CarKey"), nullptr);
    EXPECT_FALSE(game.IsShown("CarDoor"));
    game.TapWhenReady("ToCar");
    game.TapWhenReady("Car/Glovebox");
    game.TapWhenReady("Car/Aerial");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("GetQNW_2Room2_Antenna"));
    PopMgr::Instance().ClosePop();
    game.Wait(1s);
    // Taken, the aerial is not set out in the open glovebox again when the car is set up after a reload.
    game.Reload();
    game.Wait(2s);
    // This also empties what was logged before the reload, so the check for errors at the end
    // covers only the visit from here on.
    game.ClearLog();  // the rest of the street is not in the fixture
    game.TapWhenReady("ToCar");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Car/GloveboxOpen"));
    EXPECT_FALSE(game.IsShown("Car/Aerial"));
    PopMgr::Instance().ClosePop();
    game.Wait(1s);

    game.TapWhenReady("PhoneBox");
    game.Wait(1.5s);
    // The penny is there from the start, but `Junk0` lies over it and takes the tap until it is
    // dragged away.
    EXPECT_FALSE(game.CanTap("PhoneBooth/Penny"));
    game.DragBy("PhoneBooth/Junk0", {600, -400}, 12);
    game.TapWhenReady("PhoneBooth/Penny", 2s);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("GetC2_Penny"));
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Hollowmere
