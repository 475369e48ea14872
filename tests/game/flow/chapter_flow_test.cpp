/*
 * Plays chapters built from small JSON fixtures and checks how panels, mission scenes, close-ups,
 * the message bar and the news banner give way to each other. Input goes in as taps or direct
 * Btn_Open calls, game time passes through Wait, and the results are read from node visibility,
 * canvas bounds and the scale of the panel parent. Many checks sit at a chosen moment inside a
 * fade or zoom, so the waits belong to what is tested. The last tests leave, restart and change
 * chapters, and look at what survives in saves and in memory.
 */
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/sdk/event_center.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/mission_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/mission_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/framework/scenes/mission_scene.h"
#include "game/windows/window_base.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// One chapter with a way into each kind of place. An onClick names a node and the method to call
// on it, so renaming a node breaks its button. Hall opens plainly and Cellar behind black. Desk
// zooms the scene, Note opens from inside Desk and leaves the scene alone, and Map is a bag
// close-up. LookAtDesk sits at x -320 because the zoom test depends on a touch far to the left.
constexpr char kHouse[] = R"({"name": "House", "MissionBase": {}, "children": [
  {"name": "MainPanel", "stretch": true, "MPanelBase": {"m_OperationName": "Main"}, "children": [
    {"name": "ToHall", "size": 80, "Button": {"onClick": "Hall.Btn_Open"}},
    {"name": "LookAtDesk", "pos": [-320, 0], "size": 80, "Button": {"onClick": "Desk.Btn_Open"}},
    {"name": "LookAtMap", "pos": [-100, 0], "size": 80, "Button": {"onClick": "Map.Btn_Open"}}]},
  {"name": "Hall", "stretch": true, "MPanelBase": {"m_OperationName": "Hall"}},
  {"name": "Cellar", "stretch": true, "MPanelBase": {"m_OperationName": "Cellar", "m_IsDrakOpenClose": [true, true]}},
  {"name": "Desk", "size": [600, 400], "PopBase": {}, "children": [
    {"name": "LookAtNote", "pos": [200, 0], "size": 80, "Button": {"onClick": "Note.Btn_Open"}}]},
  {"name": "Note", "size": [200, 100], "PopBase": {"m_IsMoveScene": false}},
  {"name": "Map", "stretch": true, "PopBase": {"m_IsBagPop": true}}]})";

// Close-ups zoom the parent of all panels, so a scale of 1 means that the scene is back at rest.
Vec2 SceneScale() {
    return UIRoot::Instance().m_PanelParent->Scale();
}

TEST(Panels, EnteringOneClosesAllButTheMainPanelAndTheChapterResumesThere) {
    GameHarness game;
    game.OpenFixture(kHouse);
    EXPECT_EQ(game.CurrentPanel(), "MainPanel");

    game.Tap("ToHall");
    // Asks for Hall a second time while the tap has only just opened it.
    PanelMgr::Instance().OpenPanelByName("Hall");
    game.Wait(1s);
    EXPECT_EQ(game.CurrentPanel(), "Hall");
    EXPECT_EQ(SceneScale(), Vec2(1)) << "entering an open panel must not leave the scene zoomed";

    PanelMgr::Instance().OpenPanelByName("Cellar");
    // At 0.3 s the black is still coming down, and Hall has to remain the current panel until the
    // change is hidden.
    game.Wait(0.3s);
    EXPECT_EQ(game.CurrentPanel(), "Hall");
    game.WaitForInput();
    EXPECT_EQ(game.CurrentPanel(), "Cellar");
    EXPECT_FALSE(game.IsShown("Hall"));
    EXPECT_TRUE(game.IsShown("MainPanel"));

    // The panel to resume in is the last one entered, not the main panel.
    game.Reload();
    EXPECT_EQ(game.CurrentPanel(), "Cellar");
}

TEST(MissionScenes, ReplaceEachOtherAndThePanelsAndOpenAsTheBlackLifts) {
    GameHarness game;
    game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Room", "PanelBase": {}},
        {"name": "Yard", "active": false, "MissionSceneBase": {"m_IsDrakOpen": false}},
        {"name": "Lane", "active": false, "MissionSceneBase": {}}]})");
    // With m_IsDrakOpen off the scene opens within the call, so no wait is needed before the
    // check.
    game.Get<MissionSceneBase>("Yard")->Btn_Open();
    EXPECT_TRUE(game.IsShown("Yard"));

    MissionSceneBase* lane = game.Get<MissionSceneBase>("Lane");
    bool wasOpen = false;
    // The callback records IsOpen as it finds it, which proves that the scene is marked open
    // before its callback runs.
    lane->Btn_Open([&] { wasOpen = lane->IsOpen; });
    // At 0.6 s Lane is still hidden. At 0.6 + 0.55 = 1.15 s it is visible and the places before it
    // are gone, but it does not count as open until the black has lifted.
    game.Wait(0.6s);
    EXPECT_FALSE(game.IsShown("Lane"));
    game.Wait(0.55s);
    EXPECT_TRUE(game.IsShown("Lane"));
    EXPECT_FALSE(lane->IsOpen || game.IsShown("Yard") || game.IsShown("Room"));
    game.WaitForInput();
    EXPECT_TRUE(wasOpen);
}

TEST(Pops, StackOverASceneZoomedTowardTheTouch) {
    GameHarness game;
    // With a screen twice the stage's size, a touch that was not converted from pixels to stage
    // units would send the zoom elsewhere.
    Screen::SetSize(kStageSize * 2.f);
    game.OpenFixture(kHouse);
    game.Tap("LookAtDesk");
    game.Wait(1s);
    EXPECT_EQ(SceneScale(), Vec2(1.5f));
    // 284 is 568 × (1.5 - 1), the farthest the enlarged scene can shift without baring the stage:
    // its left edge lands at -568 × 1.5 + 284 = -568. The touch at -320 is far enough out to reach
    // that limit.
    EXPECT_EQ(UIRoot::Instance().m_PanelParent->LocalPosition(), Vec2(284, 0));

    // This tap must not close Desk, because the next one needs a button inside it.
    game.Tap(Vec2(0, 0));
    game.Tap("LookAtNote");
    game.Wait(1s);
    // The frame is 40 wider and 37 higher than its close-up: 200 by 100 gives 240 by 137 here, and
    // Desk's 600 by 400 gives 640 by 437 below.
    EXPECT_EQ(game.Find("PopFrame")->Size(), Vec2(240, 137));
    // Closing the upper close-up brings back the one beneath it, with its frame size and the zoom
    // that it had set.
    game.Tap("PopClose");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Desk"));
    EXPECT_EQ(game.Find("PopFrame")->Size(), Vec2(640, 437));
    EXPECT_EQ(SceneScale(), Vec2(1.5f));

    // A tap on the mask beside the last close-up closes it too, and only then does the scene
    // return to its own size.
    game.Tap("PopMask");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Desk"));
    EXPECT_EQ(SceneScale(), Vec2(1));
    EXPECT_TRUE(game.CanTap("ToHall"));
}

/// A room under close-ups of those sizes, which leave the scene where it is.
std::string CloseUpsOverARoom(std::initializer_list<std::pair<std::string_view, Vec2>> closeUps) {
    std::string fixture = R"({"name": "House", "MissionBase": {}, "children": [
        {"name": "Room", "stretch": true, "MPanelBase": {"m_OperationName": "Room"}})";
    for (const auto& [name, size] : closeUps) {
        // Each entry brings its own leading comma, so Room has to stay the first child. Doubled
        // braces are how fmt writes a single one.
        fixture += fmt::format(R"(, {{"name": "{}", "size": [{}, {}], "PopBase": {{"m_IsMoveScene": false}}}})", name,
                               size.x, size.y);
    }
    return fixture + "]}";
}

// The tests below rely on this filling two lines of the bar at the usual size, and one of them
// tells it from the longer remark by its length alone. Changing the words can upset both.
constexpr const char* kTwoLineRemark =
    "The dummy is out of the door. From the top shelf a hatbox comes down, and in it a pocket diary and a doll in a "
    "yellow coat.";

// The close button rides on the frame's corner, and a tall close-up would take that corner under the message bar. A
// long remark in the bar leaves every close-up's frame in sight below it, with the same gap: the frame comes down as
// far as the stage lets it, and the bar rises and tightens over the tallest. Three lines and more spread across the
// top and come smaller until they keep the same gap, and the next remark over a low close-up is its usual size.
TEST(Pops, KeepTheirTopAndCloseButtonOutOfTheMessageBar) {
    GameHarness game;
    game.OpenFixture(CloseUpsOverARoom(
        {{"Low", {600, 400}}, {"Tall", {720, 480}}, {"Taller", {700, 520}}, {"Tallest", {760, 520}}}));
    // The stage's top edge is at 320, so this is 224. Tallest shows why the bar must give way:
    // with the 37 that a frame adds it is 557 high, and even standing on the stage's bottom at
    // -320 it reaches 237.
    constexpr float kBarBottom = 320 - 96;
    // This is -468, and its mirror image at 468 bounds the bar on the bag's side.
    constexpr float kHudColumnRight = -568 + 100;
    // The longest remarks of the game, in two scripts.
    const std::vector<std::string> remarks{
        kTwoLineRemark,
        "A midwife’s cassette from the wreck, labelled “Stops”. Her voice counts nine stops, a minute each, the coat "
        "first; the last thing on it is her shout through the cab: “Go on, you’re expected.”",
        "残骸から出た助産師のカセット。ラベルは「停留所」。あの子の声が九つの停留所を一分ずつ数える。最初はコート。最後"
        "は運転席越しの叫び。「行って。待ってる人がいるでしょ」。"};
    const float usualSize = game.Find("TopText")->Get<Text>()->FontSize();
    // Low comes round again at the end, so a bar left small or raised by Tallest would be caught.
    for (const char* pop : {"Low", "Tall", "Taller", "Tallest", "Low"}) {
        SCOPED_TRACE(pop);
        game.Get<PopBase>(pop)->Btn_Open();
        game.Wait(1s);
        // Frame and button are measured before any remark is shown, and every remark is then held
        // against these same bounds.
        const Rect frame = game.Find("PopFrame")->CanvasBounds();
        const Rect button = game.Find("PopClose")->CanvasBounds();
        for (const std::string& remark : remarks) {
            SCOPED_TRACE(remark);
            UIRoot::Instance().ShowTopText(remark);
            const Rect bar = game.Find("TopBar")->CanvasBounds();
            const Rect words = game.Find("TopText")->CanvasBounds();
            EXPECT_GE(bar.min.y, game.Find(pop)->CanvasBounds().max.y - 0.5f);
            EXPECT_GE(bar.min.y, frame.max.y + 7.5f) << "the same gap above every frame";
            EXPECT_LE(bar.max.y, 320) << "on the stage";
            EXPECT_GE(bar.min.x, kHudColumnRight - 0.5f) << "clear of the HUD's column";
            EXPECT_LE(bar.max.x, -kHudColumnRight + 0.5f) << "and of the bag's";
            EXPECT_TRUE(bar.Contains(words.min) && bar.Contains(words.max)) << "the lines stay on the bar";
            EXPECT_FALSE(bar.Overlaps(button));
            // Only the low close-up promises the usual size. Over the taller ones the bar may
            // tighten.
            if (std::string_view(pop) == "Low" && remark == kTwoLineRemark) {
                EXPECT_EQ(game.Find("TopText")->Get<Text>()->FontSize(), usualSize) << "two lines keep their size";
            }
        }
        EXPECT_GE(frame.min.y, -320.5f);
        EXPECT_LE(button.max.y, kBarBottom + 0.5f);
        EXPECT_GE(button.max.x, frame.max.x - button.Size().x) << "it stays in the frame's right corner";
        // Applies only where a button centred on the frame's top edge would still end below the
        // bar. A higher frame has to carry its button further down.
        if (frame.max.y + button.Size().y / 2 < kBarBottom) {
            EXPECT_NEAR(button.Center().y, frame.max.y - 10, 0.5f) << "a low frame keeps it on its corner";
        }
        game.Tap("PopClose");
        game.Wait(1s);
        EXPECT_FALSE(game.IsShown(pop));
    }
}

// A two-line remark leaves every close button free where it stands; a longer one moves toward the HUD's column,
// wrapping narrower if it must, whether the remark or the close-up comes first. With the close-up gone it returns to
// the middle.
TEST(Pops, TheMessageBarLeavesTheCloseButtonFree) {
    GameHarness game;
    game.OpenFixture(CloseUpsOverARoom({{"Low", {600, 400}}, {"Wide", {760, 520}}, {"Wider", {900, 480}}}));
    constexpr float kHudColumnRight = -568 + 100;
    // Starts with the two-line remark and adds to it, so the two differ in length and not in how
    // they begin.
    const std::string longer = std::string(kTwoLineRemark) +
                               " The coat is buttoned wrong, as a child buttons it, and a "
                               "label inside the collar has a name in ink that has run.";
    for (const char* pop : {"Low", "Wide", "Wider"}) {
        // Bar and close-up each have to take account of the other, so both orders are tried: 3
        // close-ups, 2 orders and 2 remarks make 12 passes in one game.
        for (const bool remarkFirst : {false, true}) {
            for (const std::string& remark : {std::string(kTwoLineRemark), longer}) {
                SCOPED_TRACE(fmt::format("{}, {} first, {} characters", pop, remarkFirst ? "remark" : "close-up",
                                         remark.size()));
                if (remarkFirst) UIRoot::Instance().ShowTopText(remark);
                game.Get<PopBase>(pop)->Btn_Open();
                game.Wait(1s);
                if (!remarkFirst) UIRoot::Instance().ShowTopText(remark);
                // One step lets the bar settle beside the button when the remark came second.
                game.Step();
                const Rect bar = game.Find("TopBar")->CanvasBounds();
                EXPECT_FALSE(bar.Overlaps(game.Find("PopClose")->CanvasBounds()));
                EXPECT_GE(bar.min.x, kHudColumnRight - 0.5f);
                if (remark.size() == std::string_view(kTwoLineRemark).size()) {
                    EXPECT_NEAR(bar.Center().x, 0, 0.5f) << "two lines stay in the middle";
                }
                game.Tap("PopClose");
                game.Wait(1s);
                // Stops the test here, since a close-up left open would spoil every later pass.
                ASSERT_FALSE(game.IsShown(pop));
                // The remark may have run out by now, so its place is checked only while the bar
                // is still up.
                if (game.IsShown("TopBar")) {
                    EXPECT_NEAR(game.Find("TopBar")->CanvasBounds().Center().x, 0, 0.5f) << "back in the middle";
                }
                // The next pass must start without a bar, or the order under test would mean
                // nothing.
                UIRoot::Instance().HideTopText();
            }
        }
    }
}

// News never lies on a close-up's frame: over a small close-up it docks in its corner at once; over a tall one it
// waits out of sight until the close-up closes, and a tall close-up that opens under it sends it away to come again
// whole.
TEST(Pops, NewsWaitsForRoomBesideACloseUpsFrame) {
    GameHarness game;
    game.OpenFixture(CloseUpsOverARoom({{"Small", {400, 260}}, {"Tall", {700, 480}}}));
    // Being shown is not enough: the banner can be active while it lies wholly beyond the stage's
    // left edge at -568.
    const auto bannerOnStage = [&] {
        const Rect banner = game.Find("Banner")->CanvasBounds();
        return game.IsShown("Banner") && banner.max.x > -568;
    };
    // Without a frame on show there is nothing to overlap, so that counts as clear.
    const auto clearOfFrame = [&] {
        return !game.IsShown("PopFrame") ||
               !game.Find("Banner")->CanvasBounds().Overlaps(game.Find("PopFrame")->CanvasBounds());
    };

    game.Get<PopBase>("Small")->Btn_Open();
    game.Wait(1s);
    UIRoot::Instance().ShowAchievement("New clue", "The photograph");
    game.Wait(1.2s);
    EXPECT_TRUE(bannerOnStage() && clearOfFrame()) << "a small close-up leaves the corner free";
    game.Tap("PopClose");
    // Lets the first piece of news run out, so that the second is not taken for a leftover of it.
    game.Wait(3s);
    ASSERT_FALSE(game.IsShown("Banner"));

    game.Get<PopBase>("Tall")->Btn_Open();
    game.Wait(1s);
    UIRoot::Instance().ShowAchievement("New clue", "The pocket diary");
    // Five seconds is longer than a banner stays once it has arrived, so news whose time ran while
    // it was hidden would be lost by the end.
    for (int second = 0; second < 5; ++second) {
        game.Wait(1s);
        EXPECT_FALSE(bannerOnStage()) << "it waits while the tall close-up is open";
    }
    game.Tap("PopClose");
    game.Wait(1.2s);
    EXPECT_TRUE(bannerOnStage()) << "and comes once it has closed";
    EXPECT_EQ(game.TextOf("BannerContent"), "The pocket diary");

    // This time the banner is already out when the frame arrives, so it has to leave instead of
    // merely being held back.
    game.Get<PopBase>("Tall")->Btn_Open();
    game.Wait(0.6s);
    EXPECT_FALSE(bannerOnStage()) << "a tall close-up opened under it sends it away";
    game.Tap("PopClose");
    game.Wait(1.2s);
    EXPECT_TRUE(bannerOnStage() && clearOfFrame());
    EXPECT_EQ(game.TextOf("BannerContent"), "The pocket diary");
    // Having come a second time, the banner still leaves by itself.
    game.Wait(3s);
    EXPECT_FALSE(game.IsShown("Banner"));
}

TEST(Pops, BagPopOpensAndClosesBehindAFade) {
    GameHarness game;
    game.OpenFixture(kHouse);
    game.Tap("LookAtMap");
    // Half a second in, the black has not yet closed, so the map must not be seen.
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Map"));
    game.WaitForInput();
    EXPECT_TRUE(game.IsShown("BagPopLayer/Map"));
    // A bag close-up leaves the scene at its own size, unlike Desk.
    EXPECT_EQ(SceneScale(), Vec2(1));

    game.Get<PopBase>("Map")->Btn_Close();
    // Closing waits for the black as well: the map stays visible right after the call.
    EXPECT_TRUE(game.IsShown("Map"));
    game.WaitForInput();
    EXPECT_FALSE(game.IsShown("Map"));
}

TEST(Pops, ACloseUpThatIsMissingOrRefusesLeavesTheSceneAsItWas) {
    GameHarness game;
    // The open type makes this close-up refuse: it is found and made, but must show its message
    // and leave no clone behind.
    game.SetTemplate("Letter", R"({"size": 300, "BagPopBase": {"m_OpenType": "OpenTypeHandstand"}})");
    game.OpenFixture(kHouse);
    game.Tap("LookAtDesk");
    // A request that cannot be met must not cost the player the close-up already open.
    PopMgr::Instance().OpenBagPop("");
    EXPECT_TRUE(game.IsShown("Desk"));

    PopMgr::Instance().OpenBagPop("Letter");
    game.Wait(1s);
    EXPECT_EQ(game.TopText(), "Not this way up.");
    EXPECT_EQ(game.TryFind("Letter(Clone)"), nullptr);
    // Desk had started a zoom before Letter was asked for. The refusal must not leave that zoom or
    // a mask behind, or the room could not be used.
    EXPECT_EQ(SceneScale(), Vec2(1));
    EXPECT_TRUE(game.CanTap("ToHall"));
}

TEST(Pops, TheTutorialKeepsItsCabinetOpenUntilTheKeyIsDone) {
    GameHarness game;
    game.SetTemplate("Mission0", R"({"MissionBase": {}, "children": [
        {"name": "Room", "PanelBase": {}}, {"name": "C0手术室_柜子", "size": 300, "PopBase": {}}]})");
    game.OpenChapter(0);
    game.Get<PopBase>("C0手术室_柜子")->Btn_Open();
    // The call is ignored until the key below is saved, and the same call works afterwards. Both
    // the node's name and the key have to be spelled as the game looks them up.
    PopMgr::Instance().ClosePop();
    EXPECT_TRUE(game.IsShown("C0手术室_柜子"));

    DataMgr::SaveDo("MoveQNWCORoomBox");
    PopMgr::Instance().ClosePop();
    EXPECT_FALSE(game.IsShown("C0手术室_柜子"));
}

TEST(Chapters, TheFirstTutorialStartsOverUntilItIsFinished) {
    GameHarness game;
    game.SetTemplate("Mission0", kHouse);
    game.OpenChapter(0);
    // Progress of several kinds is laid down, so that a start-over which forgets one of them is
    // noticed.
    DataMgr::SaveDo("Drawer");
    DataMgr::SaveDoGame("SawIntro");
    DataMgr::SaveDoNegotiate("Asked");
    GameDataManager::SaveGetBagData("Key");

    // Entering the unfinished tutorial again wipes the chapter's steps, the answers and the bag,
    // and removes the stored chapter save altogether.
    game.OpenChapter(0);
    EXPECT_FALSE(game.IsDone("Drawer"));
    EXPECT_FALSE(DataMgr::IsDoNegotiate("Asked"));
    EXPECT_TRUE(game.BagItems().empty());
    EXPECT_EQ(game.ReadSave("Hollowmere_Game"), std::nullopt);

    DataMgr::SaveDo("Drawer");
    game.FinishTutorials();
    game.Reload();
    EXPECT_TRUE(game.IsDone("Drawer"));
    // SawIntro was saved once, before the start-over, and not again. Marks for the whole game
    // therefore outlast the reset of a chapter.
    EXPECT_TRUE(game.IsDoneInGame("SawIntro"));
}

TEST(Chapters, LoggingOutDropsWhateverTheChapterHadSetGoing) {
    GameHarness game;
    game.OpenFixture(kHouse);
    game.Tap("LookAtDesk");
    bool hasRun = false;
    // Three owners, a close-up, a window and the black, each hold a callback that would set the
    // same flag. After 0.2 s none is due, and the 2 s after logging out pass all their times, so
    // one survivor is enough to fail the test.
    game.Get<PopBase>("Desk")->Delay(0.5f, [&] { hasRun = true; });
    WindowManager::Instance().OpenWindow(WindowName::Window_Cue)->Delay(0.5f, [&] { hasRun = true; });
    UIRoot::Instance().ShowBlack(1, [&] { hasRun = true; });
    // Input is blocked on purpose, because whoever would have released it disappears with the
    // chapter.
    GameBase::SetCanTouch(false);
    GameBase::SetCanUITouch(false);
    game.Wait(0.2s);

    V_SDK::EventCenter::SendEvent(V_SDK::EventCenterName::LoginOut);
    game.Wait(2s);
    EXPECT_FALSE(hasRun);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(SceneScale(), Vec2(1));
    for (const char* gone : {"House", "MainPanel", "Desk", "Window_Cue", "Window_Bag", "Window_Common"})
        EXPECT_EQ(game.TryFind(gone), nullptr) << gone;
}

TEST(Chapters, OneWithoutATemplateLeadsBackToTheStart) {
    GameHarness game;
    game.OpenFixture(kHouse);
    // The last chapter is 8, so this asks for chapter 9, which has no template. The old chapter
    // has already been given up by then, and the game must end with no mission, no HUD and input
    // free.
    GameManager::Instance().StartMission(kLastChapter + 1);
    game.Wait(3s);
    EXPECT_EQ(MissionManager::Instance().m_MissionNow.Get(), nullptr);
    EXPECT_EQ(game.TryFind("Window_Common"), nullptr);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_TRUE(game.HasLogged("Chapter 9 cannot be opened"));
}

TEST(Chapters, LetGoOfWhatAnEarlierChapterReadAndDrewAndKeepTheirOwnWhenEnteredAgain) {
    GameHarness game;
    // An archive that is not loaded leaves the entry's bundle null, which is how the checks below
    // see that it was dropped.
    const auto loaded = [](const std::string& archive) {
        LoadedAssetBundle entry;
        AssetBundleManager::Instance().GetLoadedAssetBundle(archive, entry);
        return entry.m_AssetBundle;
    };
    // The page that a glyph is drawn from.
    const auto page = [] {
        // The text is drawn into a list that is thrown away. Returning a weak pointer matters: a
        // strong one would keep the page alive and hide whether the game had let it go.
        DrawList list;
        TextLayout("Hollowmere", {}, Rect::Around({0, 0}, {600, 100})).Draw(list, {}, {});
        return std::weak_ptr<Texture>(list.Commands().at(0).paint.texture);
    };
    game.OpenChapter(1);
    const std::weak_ptr<Texture> firstPage = page();
    const std::string archive = MissionManager::LoadNowTexturesAsset(1);
    const std::vector<std::string> names = loaded(archive)->Names(AssetKind::Sprite);
    const std::weak_ptr<const Sprite> picture =
        AssetBundleManager::Instance().LoadAsset<Sprite>(archive, names.at(names.size() / 2));
    // Without this check a picture that failed to load would pass for one that was released.
    ASSERT_FALSE(picture.expired());

    game.OpenChapter(2);
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(firstPage.expired());
    EXPECT_EQ(loaded(archive), nullptr);
    EXPECT_EQ(loaded(MissionManager::LoadNowChapterAsset(1)), nullptr);

    // Held strongly on purpose: the archive's address cannot be used again, so equality below
    // means the same archive and not a new one in its place.
    const ArchiveRef own = loaded(MissionManager::LoadNowTexturesAsset(2));
    ASSERT_NE(own, nullptr);
    const std::weak_ptr<Texture> ownPage = page();
    // As a chapter started over is.
    game.OpenChapter(2);
    EXPECT_EQ(loaded(MissionManager::LoadNowTexturesAsset(2)), own);
    EXPECT_EQ(page().lock(), ownPage.lock());
    // Two expired pointers would also compare equal above, so the page has to be shown to be
    // alive.
    EXPECT_FALSE(ownPage.expired());
}

}  // namespace
}  // namespace Hollowmere
