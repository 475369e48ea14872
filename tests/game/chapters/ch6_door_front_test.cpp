// The porch: the chapter's opening cut scene, which plays until it has been seen to its end.

#include <gtest/gtest.h>

#include "core/sdk/channel.h"
#include "engine/base/lists.h"
#include "game/chapters/ch6/door_front.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kPorch[] = R"("M6DoorFront": {"m_CgAnim": "Cg"})";
// The cut scene ends when its End button is tapped.
constexpr char kPorchThings[] = R"({"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"},
    "children": [{"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]})";

/// Notes also whether the bag and the HUD take touches.
class PorchStage : public TalkStage {
public:
    // Kept as a list and not a flag, so the tests can tell touch that was never blocked from touch
    // blocked and given back.
    void SetCanUITouch(bool canTouch) override { uiTouch.push_back(canTouch); }
    std::vector<bool> uiTouch;
};

class DoorFrontBench : public Chapter6Talk {
protected:
    void SetUp() override {
        // Boots without the base's SetUp, so that this stage is the one installed. `porch` and
        // `stage` point to one object, the first for its uiTouch, the second being the base's own
        // pointer. Both are taken before the move hands ownership to Stage.
        game.Boot();
        auto owned = std::make_unique<PorchStage>();
        porch = owned.get();
        stage = owned.get();
        Stage::Install(std::move(owned));
    }

    PorchStage* porch = nullptr;
};

TEST_F(DoorFrontBench, TheCutScenePlaysUntilSeenAndItsWordsTuneAndTouchFollowTheFadeBack) {
    OpenRoom(kPorch, kPorchThings);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Cg"));
    const std::vector<std::string> opening = stage->Asked();
    // Guards the step back of two from the end, which would leave the vector if it held fewer.
    // Just the last two lines are pinned; others from opening the room may come before them.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector(opening.end() - 2, opening.end()), (std::vector<std::string>{"music Sadness", "ui off"}));
    EXPECT_EQ(porch->uiTouch, std::vector<bool>{false});
    EXPECT_FALSE(game.IsDone("M6DoorFrontCG"));

    auto* door = game.Get<M6DoorFront>("Room");
    // Left during the cut scene, the porch plays it again.
    door->Close();
    door->Open();
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("Cg"));
    // Clears what the second opening asked for, so the lists below hold the end of the scene
    // alone.
    stage->Asked();
    porch->uiTouch.clear();

    game.Tap("Cg/End");
    // The order counts: the screen goes black and clears before the words start, and the HUD comes
    // back last.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "chat D6_006", "music P6", "ui on"}));
    EXPECT_EQ(porch->uiTouch, std::vector<bool>{true});
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_TRUE(game.IsDone("M6DoorFrontCG"));
    // Called directly, as the End button went out of sight with the scene.
    door->CGEnd();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "a second end of the same scene";

    door->Close();
    door->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg")) << "it plays once";
    const std::vector<std::string> later = stage->Asked();
    // Looked for by line and not as a whole list, as entering the room may ask for other things.
    EXPECT_FALSE(Has(later, "ui off"));
    EXPECT_FALSE(Has(later, "music Sadness"));
}

TEST_F(DoorFrontBench, AnEndAfterTheWordsWereSeenStillSavesTheSceneAndGivesBackTheTuneAndTheHud) {
    // The words were seen once before: the app was closed between them and the key.
    stage->StartChat("D6_006", {}, true);
    OpenRoom(kPorch, kPorchThings);
    game.Wait(0.5s);
    stage->Asked();
    game.Tap("Cg/End");
    // The same list as after a first end, less the words.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "music P6", "ui on"}));
    EXPECT_TRUE(game.IsDone("M6DoorFrontCG"));
}

TEST_F(DoorFrontBench, ThePublishersChannelNeverShowsTheCutSceneAndTheWordsComeAtOnce) {
    // The channel is shared by the whole process. It is set before the room opens, as the room
    // acts on it then, and put back ahead of the checks so that later tests start from None.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    OpenRoom(kPorch, kPorchThings);
    game.Wait(0.5s);
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::None);
    EXPECT_FALSE(game.IsShown("Cg"));
    EXPECT_TRUE(game.IsDone("M6DoorFrontCG"));
    const std::vector<std::string> asked = stage->Asked();
    EXPECT_TRUE(Has(asked, "chat D6_006"));
    EXPECT_TRUE(Has(asked, "music P6"));
    EXPECT_FALSE(Has(asked, "ui off"));
    EXPECT_EQ(porch->uiTouch, std::vector<bool>{}) << "the bag and the HUD are never blocked";
}

TEST_F(DoorFrontBench, TheCutScenesDelayedTuneEndsWithTheChapter) {
    OpenRoom(kPorch, kPorchThings);
    // Another chapter opens within the delay.
    OpenRoom(R"("MPanelBase": {})", R"({"name": "Plain", "size": 10})");
    // No time passed between the two rooms, so the tune was still due when the second opened. Half
    // a second is enough for it to come in the first test, so its absence here means that it was
    // dropped.
    game.Wait(0.5s);
    const std::vector<std::string> asked = stage->Asked();
    EXPECT_FALSE(Has(asked, "music Sadness"));
    EXPECT_FALSE(Has(asked, "ui off"));
}

}  // namespace
}  // namespace Hollowmere
