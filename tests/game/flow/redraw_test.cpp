#include <gtest/gtest.h>

#include <optional>

#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/ui/scene_walk.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/window_manager.h"
#include "game/framework/panel_base.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

/// Draws frames as the window does, where only what changed is drawn again, and each once more from nothing: the
/// two pictures must not differ by a single pixel.
class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        renderer.emplace();
    }

    /// Every `every` frames, for that many.
    void Compare(std::string_view what, int frames, int every) {
        for (int frame = 0; frame < frames; frame += every) {
            game.Step(every);
            DrawScene(list);
            const Bitmap partly = Draw();
            for (const Rect& area : renderer->DrawnAgain()) drawnAgain += area.Size().x * area.Size().y;
            stageDrawn += kStageSize.x * kStageSize.y;
            renderer->ForgetDrawn();
            const Bitmap whole = Draw();
            renderer->Update();
            int differing = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += partly.pixels[i] != whole.pixels[i];
            ASSERT_EQ(differing, 0) << what << ", frame " << frame;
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
};

TEST_F(RedrawTest, OnlyWhatChangedIsDrawnAgainAndThePictureIsTheSame) {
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

    WindowManager::Instance().OpenWindow(WindowName::Window_Setting);
    Compare("a window that opens", Time::kFramesPerSecond, 1);
}

}  // namespace
}  // namespace Hollowmere
