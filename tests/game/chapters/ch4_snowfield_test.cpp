// The snowfields: the opening cut scene on the first and the polar bear on the second.

#include <gtest/gtest.h>
#include "core/sdk/channel.h"
#include "engine/base/lists.h"
#include "game/chapters/ch4/snowfield.h"

#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The cut scene ends when its End button is tapped.
constexpr char kSnowfield[] = R"("C4SnowFieldPanel": {"m_CgAnim": "Cg", "m_Snow": "Snow"})";
// Checks the two snowfield panels in bare rooms made here, mainly by the order of what they ask of
// the stage: fades, music, sounds, talk, touch and HUD. The stage keeps these requests in a list,
// and reading it with Asked also empties it, so each comparison covers what came since the last
// reading. The tests call the panels' methods directly and wait for the timed parts to run out.
constexpr char kSnowfieldThings[] = R"({"name": "Snow", "size": 40, "Image": {}},
    {"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"}, "children": [
      {"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]})";

using SnowfieldBench = Chapter4Talk;

TEST_F(SnowfieldBench, TheCutScenePlaysOnceWithoutTheSnowAndItsWordsFollowTheFadeBack) {
    OpenRoom(kSnowfield, kSnowfieldThings);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Cg"));
    EXPECT_FALSE(game.IsShown("Snow"));
    const std::vector<std::string> opening = stage->Asked();
    // The iterators below step back two from the end, which needs at least two entries. What the
    // room asked for before those two is left open.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector(opening.end() - 2, opening.end()), (std::vector<std::string>{"ui off", "music AnimP4_1"}));
    EXPECT_FALSE(game.IsDone("M4SnowFiledCG"));

    auto* room = game.Get<C4SnowFieldPanel>("Room");
    room->CGEnd();
    // The HUD, the music and the words are asked for after the fade has cleared, so the talk does
    // not start under black.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "ui on", "music P4_1", "chat D4_001"}));
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_TRUE(game.IsShown("Snow"));
    EXPECT_TRUE(game.IsDone("M4SnowFiledCG"));
    room->CGEnd();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "a second end of the same scene";

    room->Close();
    room->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg")) << "it plays once";
    EXPECT_TRUE(game.IsShown("Snow"));
    // The scene asks for "ui off" as it starts, so its absence shows that none was begun during
    // this opening.
    for (const std::string& asked : stage->Asked()) EXPECT_NE(asked, "ui off");
}

TEST_F(SnowfieldBench, ThePublishersChannelNeverShowsTheCutSceneAndAsksForTheWordsAtEveryOpening) {
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    C4SnowFieldPanel* room = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        if (opening == 0) {
            OpenRoom(kSnowfield, kSnowfieldThings);
            room = game.Get<C4SnowFieldPanel>("Room");
        } else {
            room->Close();
            room->Open();
        }
        game.Wait(0.5s);
        EXPECT_FALSE(game.IsShown("Cg"));
        EXPECT_TRUE(game.IsShown("Snow"));
        EXPECT_TRUE(game.IsDone("M4SnowFiledCG"));
        const std::vector<std::string> asked = stage->Asked();
        EXPECT_TRUE(Has(asked, "music P4_1"));
        // Asked for at every opening; being saved, the words come once.
        EXPECT_EQ(Has(asked, "chat D4_001"), opening == 0);
        EXPECT_FALSE(Has(asked, "ui off"));
    }
}

constexpr char kBearRoom[] = R"("C4Snowfield2": {"m_PolarBear": "Bear"})";
constexpr char kBear[] = R"({"name": "Bear", "size": 120,
    "Figure": {"play": "Idle", "clips": {"Idle": {"length": 1, "head.rot": [0, 2, 0]},
                                         "Attack": {"length": 0.5, "head.rot": [0, 20, 0]}}},
    "children": [{"name": "head", "size": 60, "Image": {}}]})";

TEST_F(SnowfieldBench, TheBearRearsForTwoSecondsThenSpeaksOnceAndAfterwardsOnlyGrowls) {
    OpenRoom(kBearRoom, kBear);
    game.Wait(0.5s);
    auto* bear = game.Get<Figure>("Bear");
    // Throws away what the opening asked for, so that the next list starts with the bear.
    stage->Asked();

    game.Get<C4Snowfield2>("Room")->OnCLickPolarBear();
    EXPECT_EQ(bear->CurrentClip(0), "Attack");
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"touch off", "sound Bearroar"}));
    // By now three times the length of the 0.5 s Attack clip has passed, which shows that the two
    // seconds are not taken from the clip.
    game.Wait(1.5s);
    EXPECT_EQ(bear->CurrentClip(0), "Attack") << "it rears on through its short clip";
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
    game.Wait(0.7s);
    EXPECT_EQ(bear->CurrentClip(0), "Idle");
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"touch on", "chat D4_014"}));

    game.Get<C4Snowfield2>("Room")->OnCLickPolarBear();
    game.Wait(2.2s);
    // Nothing has read the list since the second call, so it holds the whole round. The talk is
    // already saved, and a line of text takes its place.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"touch off", "sound Bearroar", "touch on", "top 4_200"}));
}

}  // namespace
}  // namespace Hollowmere
