// Chapter 2's root: the music of its two parts and the negotiation by the fire, in a bench of two rooms.

#include <gtest/gtest.h>

#include "game/chapters/ch2/mission2.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_manager.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/game/chapters/mission_bench.h"
#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The street comes first, so that a fresh chapter resumes in part 2.
constexpr char kChapter[] = R"({"name": "Mission2", "Mission2": {"m_P1Panel": ["Cafe"]}, "children": [
    {"name": "Street", "MPanelBase": {}, "children": [
      {"name": "Kit", "size": 80, "Image": {}, "Button": {"onClick": "Mission2.ShowNegotiation"}}]},
    {"name": "Cafe", "MPanelBase": {}}]})";

class Mission2Bench : public MissionBench {
protected:
    Mission2Bench() : MissionBench(2, kChapter) {}
};

TEST_F(Mission2Bench, EachPartHasItsOwnMusicWhereverTheChapterResumes) {
    for (const auto& [panel, music] : {std::pair{"Cafe", "P2_1"}, {"Street", "P2_2"}, {"", "P2_2"}}) {
        SCOPED_TRACE(panel);
        Open(panel);
        EXPECT_EQ(GameHarness::Music(), music);
        game.Restart();
    }
}

TEST_F(Mission2Bench, TheWoodGearSoundsLateAndNotAfterTheChapterHasClosed) {
    Open("Street");
    Mission2* root = game.Get<Mission2>("Mission2");
    root->DelayedPlaySoundWoodGear(0.5f);
    game.Wait(0.2s);
    EXPECT_FALSE(SoundManager::Instance().EffectIsPlay());
    game.Wait(0.5s);
    EXPECT_TRUE(SoundManager::Instance().EffectIsPlay());

    root->DelayedPlaySoundWoodGear(2);
    GameManager::Instance().BackToStart();
    game.Wait(1s);
    ASSERT_FALSE(SoundManager::Instance().EffectIsPlay());
    game.Wait(1.5s);
    EXPECT_FALSE(SoundManager::Instance().EffectIsPlay());
}

TEST_F(Mission2Bench, OnlyAnEndingLeavesTheChapterAndTheTalkCanBeHeldAgainAfterIt) {
    Open("Street");
    game.Tap("Street/Kit");
    Answer(1);  // what happens when he wins: the window reports the first paragraph, which ends nothing
    Answer(2);  // comfort, which skips to the last question
    ReadOn(game);
    EXPECT_EQ(game.CurrentPanel(), "Street");
    Answer(1);  // the easy answer, which loses
    ReadOn(game);
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), "");
    EXPECT_EQ(GameDataManager::GetNegotiateScore(2), 35);

    // Its paragraphs have all been seen, and a player who comes back still hears it from the start.
    game.Reload();
    game.Wait(1s);
    game.Tap("Street/Kit");
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("Window_Negotiate/Answers"));
}

// The shipped chapter: the way down to the network, and Kit at its fire.
class Chapter2 : public ChapterFixture {
protected:
    void Enter(const std::string& room, const GameHarness::Values& keys) {
        GameHarness::Values save{{"ExitPanelName2", room}, {"M2P1Over", "1"}, {"D2_206", "1"}, {"D2_209", "1"}};
        save.insert(save.end(), keys.begin(), keys.end());
        game.PrepareSave("Hollowmere_Mission2", save);
        game.OpenChapter(2);
        game.Wait(1.5s);
        ReadOn(game);
    }
};

TEST_F(Chapter2, TheStonesOpenOnTheNetworkWhereKitSitsAtTheLitFireAndNegotiates) {
    Enter("SproutwarRoom2", {{"C2StoneRingLock", "1"}});
    EXPECT_FALSE(game.IsShown("SproutwarRoom2/StoneRing"));
    Go("SproutwarRoom2/RingWay");
    EXPECT_EQ(game.CurrentPanel(), "RingNetwork");
    EXPECT_FALSE(game.IsShown("RingNetwork/KitByFire"));

    game.Restart();
    Enter("RingNetwork", {{"C2StoneRingLock", "1"}, {"C2SumBoxLock", "1"}, {"ShowM2Fire", "1"}, {"D2_015", "1"}});
    EXPECT_EQ(GameHarness::Music(), "P2_2");
    game.Tap("RingNetwork/Kit");
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("Window_Negotiate/Answers"));
}

// Every way through the last talk, with the score it ends on: whatever the doctor says, short of comfort, wins it.
TEST_F(Chapter2, EveryWayThroughTheLastTalkWithoutComfortWinsItAndComfortLosesIt) {
    Enter("RingNetwork", {});
    for (const NegotiationWay& way : CheckedWaysThrough("D2_028", {"D2_040", "D2_041", "D2_036", "D2_038"})) {
        SCOPED_TRACE(way.end);
        EXPECT_EQ(way.score >= 80, way.end == "D2_040" || way.end == "D2_041") << way.score;
    }
}

// Seat four lets a player into the games before the arcade's prize is taken: the street leads back to the cafe for it.
TEST_F(Chapter2, AStreetEnteredWithoutTheCarKeyLeadsBackToTheCafe) {
    Enter("Street2", {{"C2Negotiate1", "1"}, {"M2Street2CG", "1"}, {"D2_201", "1"}});
    Go("Street2/ToCybercafe");
    EXPECT_EQ(game.CurrentPanel(), "Cybercafe");
}

}  // namespace
}  // namespace Hollowmere
