// Gorvo ground's room and close-ups, each in a bench of its own.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch2/gorvo_ground.h"
#include "game/chapters/ch2/water_pipes.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class GorvoBench : public RoomBench {};

TEST_F(GorvoBench, ThePipelineIsFoundOutAtTheEleventhTapAndTheCloudsComeRound) {
    OpenRoom(R"("M2GorvoGround": { "m_CloudImage": ["Cloud"], "m_CloudTimes": [500] })",
             R"({"name": "Cloud", "sprite": "marks/a", "pos": [-700, 200]},
                {"name": "Pipeline", "size": 80, "pos": [0, 0], "Image": {}, "Button": {"onClick": "Room.OnClickPipeline"}})");
    // The count is kept in the save under InPipeline. Ten taps bring it to 10 and still give
    // nothing away; the tap after that does.
    for (int tap = 1; tap <= 10; ++tap) game.Tap("Pipeline");
    EXPECT_EQ(DataMgr::GetInt("InPipeline"), 10);
    EXPECT_FALSE(game.IsDone("InPipeline10"));
    EXPECT_FALSE(DataMgr::IsDoGame("Award_Pipeline"));
    game.Tap("Pipeline");
    EXPECT_TRUE(game.IsDone("InPipeline10"));
    EXPECT_TRUE(DataMgr::IsDoGame("Award_Pipeline")) << "the knock earns its trophy";

    Node* cloud = game.Find("Room/Cloud");
    // From -700 the cloud is soon past the left edge, and a positive x shows that it has come
    // round.
    game.Wait(0.2s);
    EXPECT_GT(cloud->LocalPosition().x, 0) << "past the left edge it comes in from the right";
    const float x = cloud->LocalPosition().x;
    // At 500 units a second, 0.2 seconds is 100 units to the left; the margin of 20 allows for the
    // length of a frame.
    game.Wait(0.2s);
    EXPECT_NEAR(cloud->LocalPosition().x, x - 100, 20);
}

// The raw string ends with )j" because the text itself holds )" after RoateLeaf02(90), which would
// end a plain one early.
constexpr char kBed[] = R"j({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Bed.Btn_Open"}},
    {"name": "Bed", "size": [600, 400], "M2NRBedPop": { "m_LeafImage": "Leaf*" }, "children": [
      {"name": "Leaf", "sprite": "marks/a", "grid": {"count": 2, "step": [100, 0]}},
      {"name": "Turn", "size": 50, "pos": [0, -150], "Image": {}, "Button": {"onClick": "Bed.RoateLeaf02(90)"}}]})j";

TEST_F(GorvoBench, LeavesTurnedTwiceQuicklyEndOnAWholeTurn) {
    OpenRoom(R"("MPanelBase": {})", kBed);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    game.Tap("Bed/Turn");
    // The second tap falls within the first turn. Adding 90 to the angle of the moment would leave
    // the leaves askew, at 110 if they had reached 20, so the turns must add up from whole
    // quarters to 180.
    game.Wait(0.05s);
    game.Tap("Bed/Turn");
    game.Wait(1s);
    for (const char* leaf : {"Bed/Leaf0", "Bed/Leaf1"}) EXPECT_NEAR(game.Find(leaf)->Rotation(), 180, 0.5) << leaf;
}

// The flower bed as it ships: its leaves turn about their stems a quarter at a time, and at no turn may one reach out
// of the close-up's frame.
TEST_F(GorvoBench, TheShippedFlowerBedsLeavesStayInsideItsFrameAtEveryTurn) {
    // Set before the room is opened, as the bench opens its layout for this chapter.
    chapter = 2;
    OpenRoom(R"("MPanelBase": {})", R"({"name": "Opener", "size": 50, "pos": [0, 100],
        "Button": {"onClick": "FlowerBedPop.Btn_Open"}}, {"use": "chapters/ch2/part2/flower_bed"})");
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    const Rect frame = game.Find("FlowerBedPop")->CanvasBounds();
    for (int turn = 0; turn < 4; ++turn) {
        for (int leaf = 0; leaf < 4; ++leaf) {
            const Rect bounds = game.Find(fmt::format("FlowerBedPop/Leaf{}", leaf))->CanvasBounds();
            // The part shared with the frame equals the leaf's own bounds just when the leaf lies
            // wholly inside. A leaf that sticks out on any side gives a smaller rectangle.
            EXPECT_EQ(frame.Intersection(bounds), bounds) << "leaf " << leaf << " at " << 90 * turn << " degrees";
        }
        game.Tap("FlowerBedPop/Leaf0");
        // The next round measures the leaves at rest, so the quarter turn has to be over by then.
        game.Wait(0.5s);
    }
}

// Five pipes; the key goes in at pipe 3 and the oil at pipe 0.
constexpr char kPipes[] = R"j({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Pipes.Btn_Open"}},
    {"name": "Pipes", "size": [700, 400],
     "M2WaterpipePop": { "m_Item": ["Key", "Oil", "Spare"], "m_WaterpipeImage": "Pipe*", "m_ThrowImage": "Throw" },
     "children": [
      {"name": "Pipe", "size": 60, "pos": [-250, 100], "Image": {}, "Button": {"onClick": "Pipes.OnClickWaterpipe($i)"},
       "grid": {"count": 5, "step": [120, 0]}},
      {"name": "Throw", "sprite": "marks/a", "pos": [0, -150]},
      {"name": "Key", "OperationItem": {"m_OperationName": "UseShed_Key", "m_SelectItem": {"m_ItemName": "Shed_Key"}}},
      {"name": "Oil", "OperationItem": {"m_OperationName": "UseShed_Oil", "m_SelectItem": {"m_ItemName": "Shed_Oil"}}},
      {"name": "Spare", "OperationItem": {"m_OperationName": "UseShed_Tin", "m_SelectItem": {"m_ItemName": "Shed_Tin"}}}]})j";

// Starts each test with the key and the oil in the bag and the close-up open. The tin is left out,
// so the third item is never used.
class WaterPipes : public RoomBench {
protected:
    void SetUp() override {
        OpenRoom(R"("MPanelBase": {})", kPipes);
        for (const char* item : {"Shed_Key", "Shed_Oil"}) GameBase::Bag()->GetItemId(item, false);
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }
    // The item is selected in the bag first, as the pipe acts on whatever is selected. The wait
    // covers the flight there and, for a wrong pipe, the way back.
    void Throw(const char* item, int pipe) {
        game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger);
        game.Tap(fmt::format("Pipes/Pipe{}", pipe));
        game.Wait(2.5s);
    }
};

TEST_F(WaterPipes, EachPipeTakesItsOwnItemAndSendsTheRestBack) {
    // With nothing selected the pipe just gives a hint, and must not leave input held for a throw
    // that never starts.
    game.Tap("Pipes/Pipe0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("2_232"));
    EXPECT_FALSE(game.IsInputBlocked());

    // Each item is first tried at the pipe that takes the other, which shows that a pipe checks
    // for its own item and not for any that fits somewhere.
    Throw("Shed_Key", 0);
    EXPECT_FALSE(game.IsDone("UseShed_Key"));
    EXPECT_TRUE(IsTalking(game)) << "the first throw back is remarked on";
    ReadOn(game);
    // The thrown picture must be back at its laid-out place, or the next throw would start from
    // pipe 0.
    EXPECT_EQ(game.Find("Pipes/Throw")->AnchoredPosition(), Vec2(0, -150));
    Throw("Shed_Oil", 3);
    EXPECT_FALSE(IsTalking(game)) << "and only the first";
    EXPECT_FALSE(game.IsInputBlocked());

    // The items thrown back are still in the bag and can be used at their right pipes.
    Throw("Shed_Key", 3);
    Throw("Shed_Oil", 0);
    EXPECT_TRUE(game.IsDone("UseShed_Key"));
    EXPECT_TRUE(game.IsDone("UseShed_Oil"));
    EXPECT_FALSE(game.IsInputBlocked());
}

}  // namespace
}  // namespace Hollowmere
