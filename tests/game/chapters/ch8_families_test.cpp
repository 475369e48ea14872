// The chapter's close-ups built on the framework's general families, each from its shipped scene: the notice in the
// bus stop's shelter, wiped clean of its film, the stop buttons in the bus's cab, the stopped clock under the stair
// light, the cot's music box and Linnie's play mat.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/framework/hotspots/scratch_surface.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/maze_lock.h"
#include "game/framework/locks/order_locks.h"
#include "game/framework/locks/wheel_locks.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

class FamiliesBench : public Testing::Chapter8Bench {
protected:
    /// A room whose one close-up is `scene`, shipped as `name`, with an opener for it, and the nodes of other rooms
    /// that the close-up changes, as `others` (children's JSON, each followed by a comma).
    void OpenCloseUp(const std::string& scene, const std::string& name, const std::string& others = "") {
        OpenRoom(R"("MPanelBase": {})",
                 others + R"({"name": "Opener", "size": 50, "pos": [0, 280], "Button": {"onClick": ")" + name +
                     R"(.Btn_Open"}}, {"use": "chapters/ch8/)" + scene + R"("})");
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }

    /// Strokes across the surface at `path`, row by row from the top, over the given share of its height.
    void Wipe(const std::string& path, float share) {
        const Rect box = game.Find(path)->CanvasBounds();
        for (float y = box.max.y - 20; y > box.max.y - box.Size().y * share; y -= 40) {
            game.Press(Vec2(box.min.x + 10, y));
            game.MoveTo(Vec2(box.max.x - 10, y), 12);
            game.Release();
            game.Wait(0.1s);
        }
    }
};

TEST_F(FamiliesBench, TheNoticeIsWipedCleanOnceAndStaysClean) {
    OpenCloseUp("part1/notice_grime", "C8Notice",
                R"({"name": "C8BusStop", "children": [{"name": "Room", "children": [{"name": "Notice", "children": [
                      {"name": "Grime", "size": 40, "Image": {}}]}]}]}, )");
    const UIDETB& grime = *game.Get<UIDETB>("C8Notice/Grime");
    ASSERT_FALSE(grime.HasBadData());

    Wipe("C8Notice/Grime", 0.45f);
    EXPECT_LT(grime.ShownShare(), 0.7f) << "a stroke wipes where it passes";
    EXPECT_FALSE(game.IsDone("C8NoticeWiped")) << "half the film still hides the rules";
    EXPECT_TRUE(game.IsShown("C8Notice/Grime"));

    Wipe("C8Notice/Grime", 1);
    game.WaitUntil([&] { return game.IsDone("C8NoticeWiped"); });
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C8Notice/Grime"));
    EXPECT_TRUE(game.CanTap("C8Notice/Rules")) << "the card answers with its rules";

    Reload();
    EXPECT_TRUE(game.IsDone("C8NoticeWiped"));
    EXPECT_FALSE(game.IsShown("C8Notice/Grime")) << "strokes are not saved, so the done look is a clean card";
}

TEST_F(FamiliesBench, TheCabsStopButtonsPressedInTheRoutesOrderSetItOnce) {
    OpenCloseUp("part1/cab_buttons", "C8CabButtons");
    int openings = 0;
    game.Get<LockSequenceBase>("C8CabButtons")->m_CompleteCall.Add([&] { ++openings; });
    const auto press = [&](const std::string& stops) {
        for (const char stop : stops) game.Tap("C8CabButtons/Stop" + std::string(1, stop));
        game.Wait(0.5s);
    };

    // The route is coat, bell, spire, tankard, tree, bridge, anchor, lamp, water; the buttons stand in another order.
    press("15740");
    game.CloseCloseUp();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    press("3862");
    EXPECT_FALSE(game.IsDone("C8CabButtonsLock")) << "a new visit starts the route again";

    press("2215740386");
    EXPECT_FALSE(game.IsDone("C8CabButtonsLock")) << "one stop short";
    press("2");
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C8CabButtonsLock")) << "wrong presses before the route do not count against it";
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsShown("C8CabButtons/Lit"));
    EXPECT_FALSE(game.CanTap("C8CabButtons/Stop1"));
}

TEST_F(FamiliesBench, TheStairClockSetToElevenOpensOnceOnTheWaitButton) {
    OpenCloseUp("part2/stair_clock", "C8StairClock",
                R"({"name": "C8HHomePanel", "children": [{"name": "Room", "children": [)"
                R"({"name": "Wait", "active": false}, {"name": "StairClock", "children": [)"
                R"({"name": "Hour", "size": 4}, {"name": "Minute", "size": 4}]}]}]},)");
    auto& clock = *game.Get<LockRotateBase>("C8StairClock");
    int openings = 0;
    clock.m_CompleteCall.Add([&] { ++openings; });
    const auto angle = [&](const char* hand) { return game.Find(std::string("C8StairClock/") + hand)->Rotation(); };
    const std::vector<BoardProof> proofs = FindBoard("LockRotateBase")(clock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    EXPECT_TRUE(proofs[0].moves);
    ASSERT_EQ(clock.m_MyKey, (std::vector<int>{4, 7}));
    EXPECT_FLOAT_EQ(angle("Hour"), -120) << "clockwise, an hour mark a step";
    EXPECT_FLOAT_EQ(angle("Minute"), -210);
    // The clock in the hall shows the hands as the close-up has them.
    const auto inTheHall = [&](const char* hand) {
        return game.Find(std::string("C8HHomePanel/Room/StairClock/") + hand)->Rotation();
    };
    EXPECT_FLOAT_EQ(inTheHall("Hour"), -120);
    EXPECT_FLOAT_EQ(inTheHall("Minute"), -210);
    game.Tap("C8StairClock/Knob0");
    game.Wait(0.5s);
    EXPECT_FLOAT_EQ(inTheHall("Hour"), angle("Hour"));
    EXPECT_FLOAT_EQ(inTheHall("Hour"), -150);
    game.Tap("RootReset");
    game.Wait(0.5s);
    EXPECT_FLOAT_EQ(inTheHall("Hour"), -120);

    // A reset in the middle of a turn leaves the hands where the start puts them.
    game.Tap("C8StairClock/Knob1");
    game.Step();
    game.Tap("RootReset");
    game.Wait(0.5s);
    EXPECT_EQ(clock.m_MyKey, (std::vector<int>{4, 7}));
    EXPECT_FLOAT_EQ(angle("Minute"), -210);

    for (int step = 0; step < 7; ++step) game.Tap("C8StairClock/Knob0");
    for (int step = 0; step < 4; ++step) game.Tap("C8StairClock/Knob1");
    game.Wait(0.3s);
    EXPECT_FALSE(game.IsDone("C8StairClockLock")) << "eleven at five to: the long hand is one mark short";
    game.Tap("C8StairClock/Knob1");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C8StairClockLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsShown("C8StairClock/Open/Button"));
    EXPECT_FALSE(game.IsShown("C8StairClock/Hour"));

    // Once open, the knobs take no touch, and a reload shows the open face without opening it again.
    EXPECT_FALSE(game.CanTap("C8StairClock/Knob1"));
    Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsShown("C8StairClock/Open/Button"));
    EXPECT_FALSE(game.CanTap("C8StairClock/Knob0"));
}

TEST_F(FamiliesBench, TheMusicBoxSetAsTheMobileHangsPlaysOnceAndStaysSet) {
    OpenCloseUp("part2/music_box", "C8MusicBox",
                R"({"name": "C8Nursery", "children": [{"name": "Candles", "active": false}, {"name": "Domed"}]},)");
    auto& box = *game.Get<LockSpriteBase>("C8MusicBox");
    int openings = 0;
    box.m_CompleteCall.Add([&] { ++openings; });
    const auto pictures = [&] {
        std::vector<std::string> names;
        for (int wheel = 0; wheel < 5; ++wheel) {
            names.push_back(game.Get<Image>(fmt::format("C8MusicBox/Wheel{}", wheel))->GetSprite()->name);
        }
        return names;
    };
    const std::vector<std::string> mobile{"music_box/star", "music_box/moon", "music_box/cloud", "music_box/star",
                                          "music_box/star"};
    EXPECT_EQ(pictures(), (std::vector<std::string>{"music_box/moon", "music_box/cloud", "music_box/star",
                                                    "music_box/cloud", "music_box/moon"}));
    const std::vector<BoardProof> proofs = FindBoard("LockSpriteBase")(box);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);

    // A turn too far, then the reset, brings back the start; the taps of the search then set the mobile's order.
    game.Tap("C8MusicBox/Wheel3");
    game.Tap("RootReset");
    game.Wait(0.5s);
    EXPECT_EQ(box.m_MyKey, (std::vector<int>{0, 2, 1, 2, 0}));
    const std::optional<std::vector<int>> taps = FindBoardTaps("LockSpriteBase")(box);
    ASSERT_TRUE(taps);
    for (const int wheel : *taps) game.Tap(box.m_Triggers[wheel]);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8MusicBoxLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(pictures(), mobile);
    EXPECT_TRUE(game.IsShown("C8MusicBox/Open"));
    EXPECT_FALSE(game.CanTap("C8MusicBox/Wheel0"));

    Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(pictures(), mobile) << "the solved look shows the key";
    EXPECT_TRUE(game.IsShown("C8MusicBox/Open"));
}

TEST_F(FamiliesBench, ThePlayMatsBusDrivesRoundTheFloodsToTheHospitalOnce) {
    OpenCloseUp(
        "part2/play_mat", "C8PlayMat",
        R"({"name": "C8Nursery", "children": [{"name": "Garage"}, {"name": "BehindGarage", "active": false}]},)");
    auto& mat = *game.Get<LockMazeBase>("C8PlayMat");
    int openings = 0;
    mat.m_CompleteCall.Add([&] { ++openings; });
    const std::vector<BoardProof> proofs = FindBoard("LockMazeBase")(mat);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    EXPECT_EQ(proofs[0].moves, 15);
    const auto busAt = [&](int cell) {
        return Distance(game.Find("C8PlayMat/Bus")->AnchoredPosition(), mat.PlaceOf(cell)) < .5f;
    };
    EXPECT_TRUE(busAt(24)) << "the bus stands in the depot";

    // A flood shuts the way; a reset in the middle of a drive puts the bus back in the depot and keeps it there.
    game.Tap("C8PlayMat/Right");
    game.Wait(0.5s);
    EXPECT_TRUE(busAt(24));
    game.Tap("C8PlayMat/Up");
    game.Step();
    game.Tap("RootReset");
    game.Wait(0.5s);
    EXPECT_TRUE(busAt(24));

    const std::optional<std::vector<int>> taps = FindBoardTaps("LockMazeBase")(mat);
    ASSERT_TRUE(taps);
    for (const int arrow : *taps) {
        game.Tap(mat.m_Triggers[arrow]);
        game.Wait(0.3s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8PlayMatLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(busAt(5));
    EXPECT_FALSE(game.CanTap("C8PlayMat/Down")) << "parked at the hospital, the bus drives no further";
}

}  // namespace
}  // namespace Hollowmere
