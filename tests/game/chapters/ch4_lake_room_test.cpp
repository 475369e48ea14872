// The frozen lake as it ships: the ropes that free the boat's locker, the flags that bring up the marble, the
// boathouse wall with the winter photo at the back, the red flag, and the ice slide to the far shore, with stand-ins
// for the tree house and the campsite.

#include <gtest/gtest.h>

#include <utility>

#include "engine/ui/image.h"
#include "game/chapters/ch4/ice_slide.h"
#include "game/chapters/ch4/lake_rope.h"
#include "game/chapters/ch4/lake_switch.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kLake[] = "C4Lake";

class Lake : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch4/part2/lake"},
            {"name": "C4TreeHouse", "stretch": true, "MPanelBase": {"m_OperationName": "C4TreeHouse"}},
            {"name": "C4Campsite", "stretch": true, "MPanelBase": {"m_OperationName": "C4Campsite"}})");
        // The talk has to be read here, because the first test expects D4_208 to be done without a
        // step of its own.
        game.Wait(1.5s);
        ReadOn(game);
    }
};

TEST_F(Lake, OpensWithItsWordsAndLeadsBackUpTheRope) {
    EXPECT_EQ(game.CurrentPanel(), kLake);
    EXPECT_TRUE(game.IsDone("D4_208"));
    EXPECT_FALSE(game.IsShown("C4Lake/ToC4Campsite")) << "the far shore waits for the slide";
    game.TapWhenReady("C4Lake/ToC4TreeHouse");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C4TreeHouse");
}

TEST_F(Lake, TheBoathouseDoorwayAndWhatHerFatherLeftOnTheIceEachSaySomething) {
    for (const auto& [spot, text] : {std::pair{"Doorway", "4_540"}, std::pair{"SittingBox", "4_541"},
                                     std::pair{"Bucket", "4_542"}, std::pair{"Auger", "4_543"}}) {
        game.TapWhenReady(std::string(kLake) + "/" + spot);
        // The expected words are looked up by key, so a reworded text does not break the test.
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << spot;
        game.Wait(0.5s);
    }
}

// The posts dragged as the bot drags them: each straight to its corner of a square inside a square.
TEST_F(Lake, TheRopesUntangledFreeTheBoatAndItsTweezers) {
    game.OpenCloseUp("C4Lake/Ropes", 1.2s);
    auto* ropes = game.Get<C4LakeRopeLock>("C4LakeRopes");
    int crossed = 0;
    // A rope counts once however many others it crosses, so 12 is the highest count there can be.
    for (int rope = 0; rope < 12; ++rope) crossed += ropes->IsCrossed(rope) ? 1 : 0;
    EXPECT_EQ(crossed, 12) << "every rope starts crossed";
    // Indexed by post: 0 to 3 take the outer corners clockwise from the top left, 4 to 7 the inner
    // ones in the same order. The ropes stay tied to their posts, so another order could leave
    // some crossed.
    const Vec2 square[] = {{-200, 160}, {200, 160}, {200, -160}, {-200, -160},
                           {-80, 60},   {80, 60},   {80, -60},   {-80, -60}};
    for (int post = 0; post < 8; ++post) {
        // Checked before each drag, so the lock must still be closed with seven posts in place;
        // only the release of post 7 may open it.
        EXPECT_FALSE(game.IsDone("C4LakeRopesLock"));
        const Node* knot = ropes->m_Triggers[post]->GetNode();
        // DragBy takes an offset, not a destination, so the knot's present place is subtracted
        // from the corner.
        game.DragBy(knot, square[post] - knot->AnchoredPosition());
        game.Wait(0.2s);
        EXPECT_LT(Distance(knot->AnchoredPosition(), square[post]), 2) << "post " << post << " went where it was put";
    }
    EXPECT_TRUE(game.IsDone("C4LakeRopesLock"));
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C4LakeRopes")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_383"));
    EXPECT_TRUE(game.IsShown("C4Lake/RopesFree"));
    EXPECT_FALSE(game.IsShown("C4Lake/Ropes"));
    game.TapWhenReady("C4Lake/Tweezers");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4YD_Tweezers"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4Lake/LockerOpen"));
    // The reload must bring back the open locker without the tweezers, or they could be picked up
    // a second time.
    EXPECT_FALSE(game.Find("C4Lake/Tweezers")->IsActive());
}

TEST_F(Lake, EveryFlagDownBringsUpTheLineWithTheMarble) {
    game.OpenCloseUp("C4Lake/Flags", 1.2s);
    auto* flags = game.Get<C4LakeSwitch>("C4LakeFlags");
    ASSERT_EQ(flags->m_Triggers.size(), 7u);
    // Solved from the board as it stands, so the test does not depend on a particular deal. The
    // result lists indices into m_Triggers, and the assertion below guards its use in the loop.
    const auto taps = Rules::Solve(flags->Board());
    ASSERT_TRUE(taps);
    for (const int flag : *taps) {
        game.Tap(flags->m_Triggers[flag]);
        game.Wait(0.4s);
    }
    EXPECT_TRUE(game.IsDone("C4LakeFlagsLock"));
    for (const Image* flag : flags->m_Triggers) {
        // State 0 is placed at m_Interval along the flag's own x and state 1 at 0, so a flag that
        // is down has an x equal to m_Interval.
        EXPECT_EQ(flag->GetNode()->AnchoredPosition().x, flags->m_Interval) << "every flag stands at the foot";
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C4Lake/FlagsDown"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_385"));
    game.TapWhenReady("C4Lake/Line");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4YD_Ball"));
}

// A flag runs down its pole: state 0, the target, stands lower on the screen than state 1.
TEST_F(Lake, AFlagFlippedDownStandsLowerOnItsPole) {
    game.OpenCloseUp("C4Lake/Flags", 1.2s);
    auto* flags = game.Get<C4LakeSwitch>("C4LakeFlags");
    const Node* flag = flags->m_Triggers[0]->GetNode();
    // The test works from either starting state: it notes which one flag 0 has and expects the
    // opposite move.
    const bool wasDown = flags->Board().lights[0] == 0;
    // This path and m_Triggers[0] must name the same node, since the height before is read through
    // one and the height after through the other.
    const float before = game.Find("C4LakeFlags/Station0/Flag")->WorldPosition().y;
    game.Tap(flags->m_Triggers[0]);
    game.Wait(0.4s);
    const float after = flag->WorldPosition().y;
    // World y grows upwards. A flag that was down goes up, so after > before is true and its x
    // becomes 0; one that was up goes down, the comparison is false and its x becomes m_Interval.
    EXPECT_EQ(wasDown, after > before) << "down is lower, up is higher";
    EXPECT_EQ(flag->AnchoredPosition().x, wasDown ? 0 : flags->m_Interval);
}

TEST_F(Lake, ThePhotosDraggedAsideBareTheWinterPhotoAndItsClue) {
    game.OpenCloseUp("C4Lake/PhotoWall", 1.2s);
    EXPECT_FALSE(game.CanTap("C4LakeWall/BackPhoto")) << "pinned under the others";
    game.Tap("C4LakeWall/Photo0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_473")) << "a photo says that it can be slid aside";
    // Every photo to the edge of the board that lies nearer, away from the middle.
    for (int photo = 0; photo < 7; ++photo) {
        const Node* picture = game.Find("C4LakeWall/Photo" + std::to_string(photo));
        const Vec2 at = picture->AnchoredPosition();
        // A photo at (-120, 30), for example, is pulled by (-300, 40). One that lies exactly on a
        // middle line goes right or up, as zero counts as the positive side.
        game.DragBy(picture, Vec2(at.x < 0 ? -300.f : 300.f, at.y < 0 ? -40.f : 40.f));
        game.Wait(0.2s);
    }
    // Noted after the drags, because a photo may stop short of the full offset; the reload is
    // compared with where it really came to lie.
    const Vec2 pulled = game.Find("C4LakeWall/Photo3")->AnchoredPosition();
    game.TapWhenReady("C4LakeWall/BackPhoto");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("TouchC4LakePhoto"));
    EXPECT_EQ(game.TextOf("C4_LakePhotoPop(Clone)/Back/Words"), LanguageManager::GetText("4_389"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D4_209"));
    // Each photo keeps its own place over a reload.
    game.Reload();
    game.Wait(1.5s);
    EXPECT_EQ(game.Find("C4LakeWall/Photo3")->AnchoredPosition(), pulled);
    // Photo 4 guards against a save that gives one place to every photo, which the check on photo
    // 3 alone would not notice.
    EXPECT_NE(game.Find("C4LakeWall/Photo4")->AnchoredPosition(), pulled);
}

TEST_F(Lake, TheRedFlagIsCaughtAsTheRedDotOfARecording) {
    const auto* flag = game.Get<OperationTransformation>("C4Lake/RedFlag");
    // The tap has to wait until the flag has turned; the wait gives up after 20 seconds.
    game.WaitUntil([flag] { return flag->IsTransformed(); }, 20s, "the flag to turn");
    game.Tap("C4Lake/RedFlag");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C4_RedFlag"));
    EXPECT_TRUE(game.IsDone("D4_210"));
}

// The slide takes its two items in either order; only then do swipes move the puck, along the search's way.
TEST_F(Lake, TheIceSlideWithItsPuckAndArrowTileLeadsToTheFarShore) {
    game.OpenCloseUp("C4Lake/IceSlide", 1.2s);
    auto* slide = game.Get<M4BigIceCubeLock>("C4IceSlide");
    // A swipe before the puck is placed must leave the board untouched. The last argument splits
    // the drag into two events.
    game.DragBy("C4IceSlide/Lake", {0, 40}, 2);
    game.Wait(0.6s);
    EXPECT_EQ(slide->Board().block, IceSlideBoard::kStart) << "no puck yet";
    game.Tap("C4IceSlide/Tip");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_545")) << "the tray says where its outlines go";
    game.UseItem("QNW_4XW_CircularArrow", "C4IceSlide/Socket");
    EXPECT_TRUE(game.IsDone("UseQNW_4XW_CircularArrow"));
    const Image* tip = game.Get<Image>("C4IceSlide/Tip");
    // With one of the two items set, the tray stays fully visible and only the outline of the
    // missing puck remains.
    EXPECT_EQ(tip->GetColor().a, 1);
    EXPECT_FALSE(game.IsShown("C4IceSlide/Tip/TipArrow")) << "the tray no longer waits for the tile that is set";
    EXPECT_TRUE(game.IsShown("C4IceSlide/Tip/TipPuck"));
    game.UseItem("QNW_4XW_Slider", "C4IceSlide/PuckPlace");
    EXPECT_TRUE(game.IsShown("C4IceSlide/Puck"));
    EXPECT_EQ(tip->GetColor().a, 0);
    // Checked apart from the alpha: an image faded to 0 could still catch touches meant for the
    // ice beneath it.
    EXPECT_FALSE(tip->TakesTouches()) << "the tray that has gone says nothing";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_388"));

    const auto swipes = Rules::Search(slide->Board());
    ASSERT_TRUE(swipes);
    // Indexed by the value of IceSlideBoard::Move, so the order must match that enum: value 0
    // swipes up, 1 down, 2 left and 3 right.
    const Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
    for (const IceSlideBoard::Move move : *swipes) {
        game.DragBy("C4IceSlide/Lake", ways[static_cast<int>(move)], 2);
        game.Wait(0.6s);
    }
    EXPECT_TRUE(game.IsDone("C4IceSlideLock"));
    game.Wait(2s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_472"));
    EXPECT_FALSE(game.IsShown("C4Lake/FarShore"));
    // The way into the close-up has to disappear together with the far shore's cover, leaving only
    // the way to the campsite to tap.
    EXPECT_FALSE(game.IsShown("C4Lake/IceSlide")) << "a crossed slide is not opened again";
    game.TapWhenReady("C4Lake/ToC4Campsite");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C4Campsite");
}

}  // namespace
}  // namespace Hollowmere
