// The first two snowfields as they ship, under the chapter's root, with a bare cliff beyond: the opening cut scene,
// the cairn and its crampons, the bear, the hut's plate of tracks, the vane's rings and the foot of the cliff.

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/sdk/channel.h"
#include "engine/animation/figure.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/linked_rings.h"
#include "game/chapters/ch4/snowfield.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/code_locks.h"
#include "game/framework/locks/tower_lock.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Plays the first two snowfields from their shipped layouts, opening the chapter from a prepared
// save and then acting mostly through taps, drags and items, as a player would. Each test picks
// its saved keys and room, waits out the animations, and reads back what is shown, saved, said or
// held. The cairn and the rings are worked by asking the rules for a solution to the board as it
// stands and carrying it out with the pointer. Several tests go on past the solved puzzle to the
// reward it uncovers.
class SnowRooms : public testing::Test {
protected:
    /// Opens the chapter on `room` with these keys saved; past the cut scene unless "M4SnowFiledCG" is among them.
    void Open(GameHarness::Values keys = {}, const char* room = "C4SnowField1") {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName4", room);
        // Looks for the key, not its value: a test that passes M4SnowFiledCG as "0" gets the cut
        // scene, with the three talks left unread as well. Otherwise all four are saved as done,
        // so that nothing covers the room.
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M4SnowFiledCG"; })) {
            keys.insert(keys.end(), {{"M4SnowFiledCG", "1"}, {"D4_001", "1"}, {"D4_101", "1"}, {"D4_102", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission4", keys);
        // The cliff is an empty panel, there so that the way up from the second field has
        // somewhere to lead. The saves have to be in place before this call, which opens the
        // chapter from them.
        game.OpenFixture(R"({"Mission4": {"m_P1Panel": ["C4SnowField1", "C4SnowField2", "C4SnowCliff"]}, "children": [
            {"use": "chapters/ch4/part1/snowfield1"}, {"use": "chapters/ch4/part1/snowfield2"},
            {"name": "C4SnowCliff", "MPanelBase": {}}]})",
                         4);
        game.Wait(1.5s);
    }

    // An error logged during a test fails it, even when its own checks hold.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(SnowRooms, TheCutScenePlaysOverTheFirstFieldThenItsWordsAndTheCaseNoteFollowTheFadeBack) {
    Open({{"M4SnowFiledCG", "0"}});
    EXPECT_TRUE(game.IsShown("SnowFieldOpening"));
    EXPECT_FALSE(game.IsShown("C4SnowField1/Snow"));
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "AnimP4_1");

    game.Wait(5s);
    EXPECT_TRUE(game.IsShown("SnowFieldOpening/Stop")) << "the bus, half way";
    // Counted with the 1.5 s that Open waits, this is about 1.5 + 5 + 9.5 = 16 s into the scene,
    // which is not yet saved as done. It has to end within the next 2.5 s.
    game.Wait(9.5s);
    EXPECT_FALSE(game.IsDone("M4SnowFiledCG"));
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("SnowFieldOpening"));
    EXPECT_TRUE(game.IsDone("M4SnowFiledCG"));
    EXPECT_TRUE(game.IsShown("C4SnowField1/Snow"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P4_1");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D4_001"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D4_101")) << "the recorder's note goes on from the first words";
}

TEST_F(SnowRooms, ThePublishersChannelOpensOnTheSnowWithTheWordsAndNeverTheCutScene) {
    // Set before the room opens, because the choice between cut scene and snow is made at the
    // opening.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    Open({{"M4SnowFiledCG", "0"}});
    EXPECT_FALSE(game.IsShown("SnowFieldOpening"));
    EXPECT_TRUE(game.IsShown("C4SnowField1/Snow"));
    EXPECT_TRUE(game.IsDone("M4SnowFiledCG"));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D4_001"));
    // Puts the channel back, so that it does not stay set after this test. The checks above are
    // EXPECTs, which go on after a failure, so this line is reached even then.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::None);
}

// The pole answers a tap on the pole itself in its plain form, and its lamp is still caught when it turns; the hut's
// words hold with its door open as well as shut.
TEST_F(SnowRooms, TheBusStopPoleAnswersATapAndItsLampIsStillCaughtAndTheHutsWordsFitTheOpenDoor) {
    Open();
    const auto* pole = game.Get<OperationTransformation>("C4SnowField1/BusStop");
    // The pole changes between its two forms by itself, so the test waits for the one it needs.
    // The plain pole answers with a line of text; the lamp post, caught further down, starts a
    // talk and is then marked done.
    game.WaitUntil([pole] { return !pole->IsTransformed(); }, 20s, "the plain pole");
    // Half way up the drawn pole.
    game.Tap(Engine::Vec2{212, -60});
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_208"));
    game.WaitUntil([pole] { return pole->IsTransformed(); }, 20s, "the lamp post");
    game.Tap("C4SnowField1/BusStop");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C4_BusStopPole"));

    // Opens the game a second time, with the tracks lock saved as solved, which is what makes the
    // hut stand open.
    Open({{"C4TracksLock", "1"}}, "C4SnowField2");
    ASSERT_TRUE(game.IsShown("C4SnowField2/HutOpen"));
    game.TapWhenReady("C4SnowField2/Hut");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_215"));
    EXPECT_EQ(game.TopText().find("shut"), std::string::npos);
}

// What a solved close-up laid out and the player then took stays taken when the game is opened again.
TEST_F(SnowRooms, ATakenRewardStaysTakenAfterAReload) {
    // Each of the two rewards has a pair of keys: its lock solved, and its item taken. The first
    // opens the box; the second has to keep the reward from being laid out again.
    Open({{"C4RingsLock", "1"}, {"GetQNW_4SF2_LiftKey", "1"}, {"C4CairnLock", "1"}, {"GetQNW_4SF1_Crampons", "1"}},
         "C4SnowField2");
    EXPECT_TRUE(game.IsShown("C4SnowField2/VaneBoxOpen"));
    EXPECT_FALSE(game.IsShown("C4SnowField2/LiftKey"));
    EXPECT_FALSE(game.IsShown("C4SnowField1/CacheShown"));
    EXPECT_FALSE(game.IsShown("C4Cairn/Crampons"));
}

TEST_F(SnowRooms, TheCairnsStonesDraggedToThePaintedRockOpenTheCacheOfCrampons) {
    Open();
    game.OpenCloseUp("C4SnowField1/CairnRock");
    auto* cairn = game.Get<LockHanoiTowerBase>("C4Cairn");
    ASSERT_TRUE(cairn->IsPlayable());
    // Worked out from the board as it stands, so the test does not depend on how the stones are
    // stacked at the start.
    const auto moves = Rules::Solve(cairn->Board());
    ASSERT_TRUE(moves);
    for (const Rules::TowerBoard::Move& move : *moves) {
        // Read for each move, since the drag before it has changed the stacks. back() is the top
        // stone, the one free to move, and it is dropped on the column of the target stack.
        const Rules::Towers& towers = cairn->Towers();
        game.Drag(cairn->m_Parts[towers[move.from].back()], cairn->m_Infos[move.to].m_VerticalLayout, 12);
        game.Wait(0.2s);
    }
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsDone("C4CairnLock"));
    EXPECT_EQ(cairn->Towers()[2], (std::vector<int>{0, 1, 2, 3, 4})) << "largest at the bottom";
    game.TapWhenReady("C4Cairn/Crampons");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4SF1_Crampons"));
    EXPECT_FALSE(game.IsShown("C4SnowField1/CacheShown"));
    EXPECT_TRUE(game.IsShown("C4SnowField1/CairnMoved"));
    EXPECT_FALSE(game.IsShown("C4SnowField1/CairnStack"));
}

TEST_F(SnowRooms, ASkipDuringADragStacksTheCairnOnThePaintedRockAndUncoversTheCrampons) {
    Open();
    game.OpenCloseUp("C4SnowField1/CairnRock");
    auto* cairn = game.Get<LockHanoiTowerBase>("C4Cairn");
    const Node* top = cairn->m_Parts[4]->GetNode();
    game.Press(top);
    game.MoveBy({150, 0}, 6);
    // Skips while the pointer still holds the stone. The moves and the release that follow reach a
    // lock already solved, and must not pull the stone out of the answer.
    UIRoot::Instance().Btn_Skip();
    game.MoveBy({80, 0}, 4);
    game.Release();
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsDone("C4CairnLock"));
    EXPECT_EQ(cairn->Towers(), (Rules::Towers{{}, {}, {0, 1, 2, 3, 4}})) << "the stone let go stays in the answer";
    // The stacks in the data could be right with a stone still hanging elsewhere on screen, so the
    // parent of each node is checked too.
    for (const HanoiTowerPart* stone : cairn->m_Parts) {
        EXPECT_EQ(stone->GetNode()->Parent(), cairn->m_Infos[2].m_VerticalLayout) << stone->GetNode()->Name();
    }
    game.TapWhenReady("C4Cairn/Crampons");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4SF1_Crampons"));
}

TEST_F(SnowRooms, TheBearRoarsAndSpeaksOnceThenOnlyWatches) {
    Open({}, "C4SnowField2");
    ASSERT_EQ(game.CurrentPanel(), "C4SnowField2");
    auto* bear = game.Get<Figure>("C4SnowField2/Bear");
    game.Tap("C4SnowField2/BearTouch");
    EXPECT_EQ(bear->CurrentClip(0), "Attack");
    EXPECT_TRUE(game.IsInputBlocked());
    game.Wait(2.2s);
    EXPECT_EQ(bear->CurrentClip(0), "Idle");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D4_014"));
    ReadOn(game);
    game.Wait(1s);

    // The talk has been read by now, so the second roar ends in a line of text instead.
    game.Tap("C4SnowField2/BearTouch");
    game.Wait(2.2s);
    EXPECT_FALSE(IsTalking(game));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_200"));
}

TEST_F(SnowRooms, TheCliffsFootWaitsForBothToolsInEitherOrderSaysWhatIsMissingAndThenLeadsUp) {
    struct Order {
        const char* first;
        const char* firstSays;  ///< why the one tool does nothing yet
        const char* second;
    };
    // Both orders end alike, but the tool used first decides the reply: 4_273 after the axe, 4_272
    // after the crampons. The way up has to stay hidden until both have been used.
    for (const Order& order : {Order{"QNW_4SF2_IceAxe", "4_273", "QNW_4SF1_Crampons"},
                               Order{"QNW_4SF1_Crampons", "4_272", "QNW_4SF2_IceAxe"}}) {
        SCOPED_TRACE(order.first);
        Open({}, "C4SnowField2");
        game.TapWhenReady("C4SnowField2/CliffFoot");
        game.Wait(0.5s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_221"));
        game.Give(order.first);
        game.UseItem(order.first, "C4SnowField2/CliffFoot");
        game.Wait(0.3s);
        EXPECT_TRUE(game.IsDone(std::string("Use") + order.first));
        EXPECT_FALSE(game.IsShown("C4SnowField2/ToC4SnowCliff")) << "one tool is not enough";
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(order.firstSays));
        game.Give(order.second);
        game.UseItem(order.second, "C4SnowField2/CliffFoot");
        game.Wait(0.3s);
        EXPECT_TRUE(game.IsDone(std::string("Use") + order.second));
        EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_274"));
        ASSERT_TRUE(game.IsShown("C4SnowField2/ToC4SnowCliff"));
        game.Tap("C4SnowField2/ToC4SnowCliff");
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), "C4SnowCliff");
        game.Restart();
    }
}

TEST_F(SnowRooms, TheTracksOfTheFirstFieldTopLineFirstOpenTheHutAndAWrongRowIsCleared) {
    Open({}, "C4SnowField2");
    game.OpenCloseUp("C4SnowField2/HutDoor");
    const auto press = [this](std::initializer_list<const char*> stamps) {
        for (const char* stamp : stamps) {
            game.Tap(fmt::format("C4Tracks/{}", stamp));
            game.Wait(0.3s);
        }
    };
    press({"Fox", "Hare", "Grouse", "Bear"});
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("C4TracksLock"));
    press({"Hare"});
    // The stamps pressed count as 0, 1, 2 and 3 in turn, so the wrong row reads 0123, and a fifth
    // stamp let through would make it 01231. By the same count the right row below is 1203.
    EXPECT_EQ(game.Get<LockSpritePassWordBase>("C4Tracks")->m_CorrectKeys, "0123") << "a full plate takes no more";
    // A wrong row stays on the plate and keeps further stamps out, so it has to be cleared before
    // the right one is pressed.
    game.Tap("C4Tracks/Clear");
    game.Wait(0.5s);
    press({"Hare", "Grouse", "Fox", "Bear"});
    game.Wait(2s);
    ASSERT_TRUE(game.IsDone("C4TracksLock"));
    EXPECT_EQ(game.CurrentPanel(), "C4SnowField2") << "it closes onto the open door";
    EXPECT_FALSE(game.IsShown("C4SnowField2/HutDoor"));
    game.TapWhenReady("C4SnowField2/IceAxe");
    game.Wait(0.5s);
    EXPECT_TRUE(IsTalking(game)) << "her initials on the handle";
    // The talk has to be read to its end before the axe is looked for among the items.
    ReadOn(game);
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4SF2_IceAxe"));
}

/// Turns each ring the way the rules solve them, by dragging it sideways above the post, and reads the rings again
/// until they stand home: a drag loses its first steps to the pointer's slop.
void TurnRingsHome(GameHarness& game, const M4SF2CircleRotateLock& lock) {
    // Each pass solves afresh from where the rings really stand, which makes up for what the last
    // drags lost. Four passes bound the loop; it ends sooner once the rings are home or the lock
    // takes no more turns.
    for (int pass = 0; pass < 4 && lock.IsPlayable() && !lock.Board().IsSolved(); ++pass) {
        const auto moves = lock.Board().Solve();
        // A failure here leaves this helper but not the test that called it, so the caller has to
        // check the outcome for itself.
        ASSERT_TRUE(moves);
        for (const auto& [ring, degrees] : *moves) {
            // Above the centre, a drag to the right turns a ring clockwise, by as many degrees as units.
            const Node* node = lock.m_moveTrans[ring];
            // The grip lies 14 units in from the ring's edge: on a ring 200 wide, 100 - 14 = 86
            // above the centre.
            const float radius = node->Size().x / 2 - 14;
            const Vec2 grip = node->Parent()->LocalToCanvas(node->LocalPosition() + Vec2{0, radius});
            // The sign is turned because positive degrees run counter-clockwise, which above the
            // centre is a drag to the left. Steps are about 6 units long and at least two: 90
            // degrees become -90 units in 15 steps, and 6 degrees still take 2.
            game.DragBy(Target(grip), {-degrees, 0}, std::max(2, static_cast<int>(std::ceil(std::abs(degrees) / 6))));
            game.Wait(0.1s);
        }
    }
}

TEST_F(SnowRooms, TheVaneRingsTurnedDownFromTheirPresetOpenTheBoxAndThenTurnNoMore) {
    Open({}, "C4SnowField2");
    game.OpenCloseUp("C4SnowField2/VaneRings");
    auto* rings = game.Get<M4SF2CircleRotateLock>("C4Rings");
    // Had the preset stood solved, the helper would turn nothing and the test would prove nothing.
    ASSERT_FALSE(rings->Board().IsSolved());
    TurnRingsHome(game, *rings);
    game.Wait(2s);
    ASSERT_TRUE(game.IsDone("C4RingsLock")) << "preset " << rings->Preset();
    EXPECT_EQ(game.CurrentPanel(), "C4SnowField2");
    EXPECT_TRUE(game.IsShown("C4SnowField2/VaneSet"));
    game.TapWhenReady("C4SnowField2/LiftKey");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_4SF2_LiftKey"));

    // Opened again, the solved rings take no drag.
    rings->Btn_Open();
    game.Wait(1.5s);
    // A copy, not a reference, so that it keeps the angles from before the drag.
    const std::array<float, 4> solved = rings->Board().angles;
    game.DragBy(Target(rings->m_moveTrans[1]), {60, 0});
    game.Wait(0.5s);
    EXPECT_EQ(rings->Board().angles, solved);
}

}  // namespace
}  // namespace Hollowmere
