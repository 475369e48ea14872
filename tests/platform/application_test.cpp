#include "platform/desktop/application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace Desktop {
namespace {

using namespace Engine;

class ApplicationTest : public testing::Test {
protected:
    static Application Open() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return Application("Test");
    }

    Application application = Open();
};

TEST_F(ApplicationTest, AFrameInWhichNothingChangedIsNotDrawn) {
    Text* text = Node::Create("Sign")->Add<Text>();
    text->SetText("Closed");
    EXPECT_TRUE(application.Step());
    EXPECT_FALSE(application.Step());

    text->SetText("Open");
    EXPECT_TRUE(application.Step());
    text->SetText("Open");
    EXPECT_FALSE(application.Step());

    Global<ScreenFilters>().vignette.enabled = true;
    EXPECT_TRUE(application.Step());
    EXPECT_FALSE(application.Step());
}

TEST_F(ApplicationTest, APressLandsWhereItAppearsAfterAResize) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 2272, 2000);  // twice the stage, between bars 360 high
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 460}};
    SDL_PushEvent(&press);
    application.Step();
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_LT(Distance(Input::PointerCanvasPosition(), {-468, 270}), 1);
}

}  // namespace
}  // namespace Desktop
