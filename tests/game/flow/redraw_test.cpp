#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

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

/// Draws each picture that the game asks for as the window does, where only what changed is drawn again over what
/// the renderer kept from the pictures before, and once more by a renderer that keeps nothing from one picture to the
/// next but shows the same copies of the textures: the two must not differ by a single pixel. The stage is kept in a
/// picture of its own, or, where the window keeps what it shows, drawn straight into the window.
class RedrawTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        game.Boot();
        renderer.emplace();
        renderer->SetWindowKept(GetParam());
        fromScratch.emplace(Renderer::Redraw::Changes, *renderer);
        fromScratch->SetWindowKept(GetParam());
    }

    /// For that many frames, one at a time, drawing when the game asks for a picture or the last one is out of date.
    void Compare(std::string_view what, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            const double seconds = Time::Now();
            const ScreenFilters& filters = Global<ScreenFilters>();
            if (Runtime::Current().TakeRedrawRequest()) {
                DrawScene(list);
                Runtime::Current().TakeRedrawRequest();
            } else if (filters == drawnFilters && !renderer->IsStale(seconds)) {
                renderer->Update();
                continue;
            }
            drawnFilters = filters;
            renderer->Draw(list, filters, Int2(kStageSize), seconds);
            const Bitmap partly = renderer->ReadPixels();
            for (const Rect& area : renderer->DrawnAgain()) drawnAgain += area.Size().x * area.Size().y;
            if (renderer->ChangedWindowAreas()) ExpectShown(renderer->DrawnAgain(), *renderer->ChangedWindowAreas());
            stageDrawn += kStageSize.x * kStageSize.y;
            ++pictures;
            fromScratch->ForgetDrawn();
            fromScratch->Draw(list, filters, Int2(kStageSize), seconds);
            const Bitmap whole = fromScratch->ReadPixels();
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

    void EndTalk() {
        for (int talk = 0; talk < 20 && Window_Chat::FindWindow(); ++talk) {
            Window_Chat::FindWindow()->ChatClose();
            game.Wait(1s);
        }
    }

    /// From the picture after the last one being decoded came in: one that came in later, on its thread's time,
    /// would count as what moved.
    void StartCounting() {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (renderer->IsDecoding() && std::chrono::steady_clock::now() < deadline && !HasFatalFailure()) {
            std::this_thread::sleep_for(2ms);
            Compare("a picture coming in", 1);
        }
        ASSERT_FALSE(renderer->IsDecoding()) << "pictures are still being decoded after a minute";
        Compare("the picture that shows what came in", 1);
        drawnAgain = stageDrawn = pictures = 0;
    }

    GameHarness game{{.withFixtures = false}};
    GlWindow window{"", Int2(kStageSize), GlWindow::Kind::Offscreen};
    std::optional<Renderer> renderer, fromScratch;
    DrawList list;
    ScreenFilters drawnFilters;
    double drawnAgain = 0, stageDrawn = 0;
    int pictures = 0, framesShownInParts = 0;
};

TEST_P(RedrawTest, OnlyWhatChangedIsDrawnAgainAndThePictureIsTheSame) {
    // The title arrives through its filters, and then drifts.
    Compare("the title", 6 * Time::kFramesPerSecond);

    game.OpenChapter(1);
    PanelBase* washroom = MissionManagerEx::Instance().m_PanelDic.Find("Washroom");
    ASSERT_NE(washroom, nullptr);
    PanelMgr::Instance().OpenPanel(washroom);
    Compare("a room that opens", 2 * Time::kFramesPerSecond);
    StartCounting();
    Compare("a room with steam", 2 * Time::kFramesPerSecond);
    EXPECT_LT(drawnAgain, stageDrawn / 2);
    // A room has no screen filter: where the window keeps its picture, only the parts that changed are shown.
    EXPECT_EQ(framesShownInParts > 0, GetParam());

    // The ward's cut scene, and then its fan and lightning at their own rates.
    PanelMgr::Instance().OpenPanel(MissionManagerEx::Instance().m_PanelDic.Find("Ward"));
    Compare("a room that opens", 2 * Time::kFramesPerSecond);
    EndTalk();
    StartCounting();
    Compare("a room with a fan and lightning", 3 * Time::kFramesPerSecond);
    EXPECT_GE(pictures, 10) << "the fan turns in the pictures compared";

    // The locker's close-up zooms out of the ward, and then hides the fan: nothing of it is drawn again, and in two
    // seconds less than half the stage in all.
    PopBase* locker = MissionManagerEx::Instance().m_PopsDic.Find("LockerPop");
    ASSERT_NE(locker, nullptr);
    locker->Btn_Open();
    Compare("a close-up that opens over a room that moves", Time::kFramesPerSecond);
    EndTalk();
    // The picture in which the talk is gone.
    Compare("a close-up over a room that moves", 1);
    StartCounting();
    Compare("a close-up over a room that moves", 2 * Time::kFramesPerSecond);
    EXPECT_LT(drawnAgain, kStageSize.x * kStageSize.y / 2);
    PopMgr::Instance().CloseAllPop();

    WindowManager::Instance().OpenWindow(WindowName::Window_Setting);
    Compare("a window that opens", Time::kFramesPerSecond);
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
