// The school gate: the chapter's opening cut scene, and the publisher's channel, which never shows it.

#include <gtest/gtest.h>

#include "core/sdk/channel.h"
#include "engine/base/lists.h"
#include "game/chapters/ch5/school_door.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kGate[] = R"("M5SchoolDoor": {"m_CgAnim": "Cg"})";
// The cut scene ends when its End button is tapped.
constexpr char kGateThings[] = R"({"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"},
    "children": [{"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]})";

using SchoolDoorBench = Chapter5Talk;

TEST_F(SchoolDoorBench, TheCutScenePlaysOnceAndItsWordsAndTuneFollowTheFadeBack) {
    OpenRoom(kGate, kGateThings);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Cg"));
    const std::vector<std::string> opening = stage->Asked();
    // Guards the `end() - 2` below, which would be out of range on a shorter list.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector(opening.end() - 2, opening.end()), (std::vector<std::string>{"music AnimP5_1", "ui off"}));
    EXPECT_FALSE(game.IsDone("M5SchoolDoorCG"));

    auto* gate = game.Get<M5SchoolDoor>("Room");
    // Left during the cut scene, the gate plays it again.
    gate->Close();
    gate->Open();
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("Cg"));
    // Drops what the replay asked for, so the exact list after the tap holds only the ending.
    stage->Asked();

    game.Tap("Cg/End");
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "chat D5_001", "music P5_1", "ui on"}));
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_TRUE(game.IsDone("M5SchoolDoorCG"));
    gate->CGEnd();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "a second end of the same scene";

    gate->Close();
    gate->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg")) << "it plays once";
    EXPECT_FALSE(Has(stage->Asked(), "ui off"));
}

TEST_F(SchoolDoorBench, ThePublishersChannelNeverShowsTheCutSceneAndTheWordsComeOnce) {
    // Set before the room opens, because the gate makes its choice on opening.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    OpenRoom(kGate, kGateThings);
    auto* gate = game.Get<M5SchoolDoor>("Room");
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // The first pass checks the opening done by `OpenRoom`; the second leaves and comes back.
        if (opening == 1) {
            gate->Close();
            gate->Open();
        }
        game.Wait(0.5s);
        EXPECT_FALSE(game.IsShown("Cg"));
        EXPECT_TRUE(game.IsDone("M5SchoolDoorCG"));
        const std::vector<std::string> asked = stage->Asked();
        EXPECT_TRUE(Has(asked, "music P5_1"));
        // The words come on the first pass only, while the tune is asked for on both.
        EXPECT_EQ(Has(asked, "chat D5_001"), opening == 0);
        EXPECT_FALSE(Has(asked, "ui off"));
    }
}

}  // namespace
}  // namespace Hollowmere
