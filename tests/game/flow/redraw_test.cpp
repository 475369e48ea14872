#include <gtest/gtest.h>

#include <optional>

#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/ui/scene_walk.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/window_manager.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/windows/chat/window_chat.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

/// Draws frames as the window does, where only what changed is drawn again, and each once more from nothing: the
/// two pictures must not differ by a single pixel. The stage is kept in a picture of its own, or, where the window
/// keeps what it shows, drawn straight into the window.
class RedrawTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        game.Boot();
        renderer.emplace();
        renderer->SetWindowKept(GetParam());
    }

    /// Every `every` frames, for that many.
    void Compare(std::string_view what, int frames, int every) {
        for (int frame = 0; frame < frames; frame += every) {
            game.Step(every);
            DrawScene(list);
            const Bitmap partly = Draw();
            for (const Rect& area : renderer->DrawnAgain()) drawnAgain += area.Size().x * area.Size().y;
            if (renderer->ChangedWindowAreas()) ExpectShown(renderer->DrawnAgain(), *renderer->ChangedWindowAreas());
            stageDrawn += kStageSize.x * kStageSize.y;
            renderer->ForgetDrawn();
            const Bitmap whole = Draw();
            renderer->Update();
            int differing = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += partly.pixels[i] != whole.pixels[i];
            ASSERT_EQ(differing, 0) << what << ", frame " << frame;
        }
    }

    /// What was drawn again lies within the parts of the window that are shown.
    void ExpectShown(const std::vector<Rect>& drawn, const std::vector<Viewport>& shown) {
        ++framesShownInParts;
        for (const Rect& area : drawn) {
            for (const Vec2 corner : {area.min + 0.5f, area.max - 0.5f}) {
                const Vec2 pixel = corner + kStageSize / 2.f;
                EXPECT_TRUE(std::ranges::any_of(shown,
                                                [&](const Viewport& part) {
                                                    return pixel.x >= part.origin.x && pixel.y >= part.origin.y &&
                                                           pixel.x <= part.origin.x + part.size.x &&
                                                           pixel.y <= part.origin.y + part.size.y;
                                                }))
                    << "a part drawn again at " << pixel.x << ", " << pixel.y << " is not shown";
            }
        }
    }

    Bitmap Draw() {
        renderer->Draw(list, Global<ScreenFilters>(), Int2(kStageSize), Time::Now());
        return renderer->ReadPixels();
    }

    GameHarness game{{.withFixtures = false}};
    GlWindow window{"", Int2(kStageSize), GlWindow::Kind::Offscreen};
    std::optional<Renderer> renderer;
    DrawList list;
    double drawnAgain = 0, stageDrawn = 0;
    int framesShownInParts = 0;
};

TEST_P(RedrawTest, OnlyWhatChangedIsDrawnAgainAndThePictureIsTheSame) {
    // The title arrives through its filters, and then drifts.
    Compare("the title", 6 * Time::kFramesPerSecond, 3);

    game.OpenChapter(1);
    PanelBase* washroom = MissionManagerEx::Instance().m_PanelDic.Find("Washroom");
    ASSERT_NE(washroom, nullptr);
    PanelMgr::Instance().OpenPanel(washroom);
    game.Wait(2s);
    drawnAgain = stageDrawn = 0;
    Compare("a room with steam", 2 * Time::kFramesPerSecond, 2);
    EXPECT_LT(drawnAgain, stageDrawn / 2);
    // A room has no screen filter: where the window keeps its picture, only the parts that changed are shown.
    EXPECT_EQ(framesShownInParts > 0, GetParam());

    // The ward's fan turns beneath the locker's close-up, which hides it: nothing of it is drawn again.
    PanelMgr::Instance().OpenPanel(MissionManagerEx::Instance().m_PanelDic.Find("Ward"));
    game.Wait(2s);
    PopBase* locker = MissionManagerEx::Instance().m_PopsDic.Find("LockerPop");
    ASSERT_NE(locker, nullptr);
    // The ward zooms away behind the close-up as it opens, shown from one picture of the ward.
    locker->Btn_Open();
    Compare("a close-up opening as the room zooms away", Time::kFramesPerSecond * 3 / 4, 1);
    game.Wait(1s);
    for (int talk = 0; talk < 20 && Window_Chat::FindWindow(); ++talk) {
        Window_Chat::FindWindow()->ChatClose();
        game.Wait(1s);
    }
    Compare("a close-up over a room that moves", 1, 1);
    drawnAgain = stageDrawn = 0;
    Compare("a close-up over a room that moves", 2 * Time::kFramesPerSecond, 2);
    EXPECT_LT(drawnAgain, stageDrawn / 50);
    PopMgr::Instance().CloseAllPop();

    WindowManager::Instance().OpenWindow(WindowName::Window_Setting);
    Compare("a window that opens", Time::kFramesPerSecond, 1);
}

TEST(TitleRedraw, LeftAloneItIsDrawnOnlyAsOftenAsItsDrift) {
    // The clinic waits off the stage beside the title, its people and the letter's bubble moving unseen.
    GameHarness game{{.withFixtures = false}};
    game.Boot();
    game.Wait(8s);
    int pictures = 0;
    for (int frame = 0; frame < 10 * Time::kFramesPerSecond; ++frame) {
        game.Step();
        pictures += Runtime::Current().TakeRedrawRequest();
    }
    EXPECT_LE(pictures, 61);
}

INSTANTIATE_TEST_SUITE_P(Kept, RedrawTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InTheWindow" : "InAStagePicture"; });

}  // namespace
}  // namespace Hollowmere
