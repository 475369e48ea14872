// The corridor's low photo, slid up in its frame to the pencil line.

#include "game/chapters/ch5/photo_frame.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The photo rests at -50 and may go up to 120; the pencil line is the window from 80 to 100.
constexpr char kFrame[] = R"({"name": "Frame", "size": [240, 400], "Image": {},
    "M5C3FramePop": { "m_OperationName": "FramedPhoto", "m_photoImage": "Photo", "m_MaxY": 120, "m_MovePy": 80, "m_Py": 20 },
    "children": [ { "name": "Photo", "size": [150, 100], "pos": [0, -50], "Image": { "touch": true } } ] })";

class PhotoFrame : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        OpenRoom(R"("MPanelBase": {})", kFrame);
        game.Wait(1.5s);
        frame = game.Get<M5C3FramePop>("Room/Frame");
    }
    float PhotoY() const { return game.Find("Room/Frame/Photo")->AnchoredPosition().y; }
    void Slide(float up) {
        game.DragBy("Room/Frame/Photo", {0, up});
        game.Wait(0.5s);
    }

    M5C3FramePop* frame = nullptr;
};

TEST_F(PhotoFrame, LetGoBelowOrAboveThePencilLineItSlidesBackAndInsideItCompletesOnce) {
    EXPECT_FLOAT_EQ(frame->RestY(), -50);
    for (const float up : {129.f, 400.f, 60.f}) {  // just below the line, past the top, well short
        Slide(up);
        EXPECT_FLOAT_EQ(PhotoY(), -50) << up;
        EXPECT_FALSE(game.IsDone("FramedPhoto")) << up;
    }
    Slide(140);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("FramedPhoto"));
    EXPECT_FLOAT_EQ(PhotoY(), 90);
    // Done, it stays where it was let go.
    Slide(-100);
    EXPECT_FLOAT_EQ(PhotoY(), 90);
}

}  // namespace
}  // namespace Hollowmere
