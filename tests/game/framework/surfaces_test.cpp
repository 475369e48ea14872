/*
 * Opens small rooms built from JSON and works a lens and a scratchable picture with a simulated
 * pointer. OpenRoom wraps the things under test in one panel and waits until input is taken; the
 * tests then drag, tap and stroke by node name and read back positions, pixel shares and saved
 * operations. Wiping and painting run through the same steps, each pass with a fresh game.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/framework/hotspots/scratch_surface.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

void OpenRoom(GameHarness& game, const std::string& things) {
    game.OpenFixture(
        R"({"MissionBase": {}, "children": [{"name": "Room", "stretch": true, "MPanelBase": {}, "children": [)" +
        things + "]}]}");
    game.WaitForInput();
}

TEST(Magnifier, ThePictureSlidesAgainstTheLensAsFarAsItReaches) {
    GameHarness game;
    OpenRoom(game,
             R"({"name": "Window", "size": 200, "pos": [10, 0], "children": [{"name": "Big", "size": [800, 600]}]},
        {"name": "Lens", "size": 200, "pos": [10, 0], "MagnifierBase": {"m_MaskTrans": "Window", "m_BigPicTrans": "Big", "m_PixelRate": 2}})");
    // The picture has (800 - 200) / 2 = 300 to slide sideways, and at a rate of 2 the lens uses
    // that up after 150, so it stops at 10 + 150 = 160. Downwards 40 is within reach, and the
    // picture rises by 80.
    game.DragBy("Lens", {300, -40});
    EXPECT_LT(Distance(game.Find("Lens")->AnchoredPosition(), {160, -40}), .01f);
    EXPECT_LT(Distance(game.Find("Room/Window")->AnchoredPosition(), {160, -40}), .01f);
    EXPECT_LT(Distance(game.Find("Room/Window/Big")->AnchoredPosition(), {-300, 80}), .01f);
}

TEST(ScratchSurface, NeedsItsToolAndCompletesAtTheReleaseThatFinishesIt) {
    constexpr float kPixels = 200 * 100, kSquareDab = 41 * 41, kRoundDab = 1257;
    for (const bool paints : {false, true}) {
        SCOPED_TRACE(paints);
        GameHarness game;
        OpenRoom(game, fmt::format(R"json({{"name": "Sign"}}, {{"name": "Slate", "sprite": "marks/slate", "UIDETB": {{
            "m_OperationName": "Wiped", "m_DrawType": {0:d}, "m_DrawShape": {0:d}, "m_GetItemNames": "Shed_Key",
            "m_SelectItem": {{"m_ItemName": "Shed_Oil"}}, "m_FailCall": "Sign.SetActive(false)"}}}})json",
                                   paints));
        const UIDETB& slate = *game.Get<UIDETB>("Slate");
        // Counts the pixels changed so far. Painting starts with nothing shown and wiping with
        // everything, hence the share turned round for wiping.
        const auto worked = [&] { return kPixels * (paints ? slate.ShownShare() : 1 - slate.ShownShare()); };

        game.Tap("Slate");
        EXPECT_FALSE(game.IsShown("Sign"));
        EXPECT_EQ(worked(), 0);

        game.Tap(GameBase::Bag()->GetItemId("Shed_Oil", false)->m_Trigger);
        game.Wait(1s);
        game.Tap("Slate");
        // A tap leaves a single dab, round or square by the pass; the extra pixel allows for
        // rounding in the share.
        EXPECT_THAT(worked(), testing::AllOf(testing::Ge(kRoundDab), testing::Le(kSquareDab + 1)));
        EXPECT_FALSE(slate.IsCompleting() || game.IsDone("Wiped"));

        EXPECT_EQ(slate.SecondsUntilDue(), Time::kNeverDue) << "between strokes it asks for no frames";
        game.Press("Slate");
        EXPECT_EQ(slate.SecondsUntilDue(), 0) << "a stroke follows the pointer in every frame";
        // Rows 16 apart overlap, as a dab is about 40 across, so no strip is left between the
        // strokes.
        for (const float y : {-16, 0, 16}) {
            game.MoveTo(Vec2(-70, y));
            game.MoveTo(Vec2(70, y), 10);
        }
        EXPECT_FALSE(slate.IsCompleting() || game.IsDone("Wiped"));
        game.Release();
        game.WaitUntil([&] { return game.IsDone("Wiped"); });
        game.WaitForInput();
        game.Tap(Vec2(0));
        game.Wait(3s);
        EXPECT_EQ(std::ranges::count(game.BagItems(), "Shed_Key"), 1);
    }
}

}  // namespace
}  // namespace Hollowmere
