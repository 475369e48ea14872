// The pocket watch: each winding lights the next light and ticks the hand out to that light's marks and back.

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/pocket_watch.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Winds a watch through its three lights and checks the hand, the lights, the sounds and the saved
// keys at chosen moments of the play. The bench lays the watch out closed behind an Opener button,
// taps that, and discards the sounds of opening. The checks depend on the waits between taps, as a
// winding during a play is dropped, and Asked empties its record when read, so each reading covers
// what came since the last.
class PocketWatch : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        // Entries of m_MoveArrays index m_Angle: the first two lights play one mark each, the
        // third plays mark 2 and then mark 0.
        OpenRoom(R"("MPanelBase": {})", fmt::format(R"(
            {{"name": "Opener", "size": 50, "pos": [0, 100], "Button": {{"onClick": "Watch.Btn_Open"}}}},
            {{"name": "Watch", "size": [500, 400], "M6LRPocketWatch": {{"m_PointerTrans": "Hand", "m_Angle": [{}],
                "m_MoveArrays": [[0], [1], [2, 0]], "m_LightImage": "Light*"}},
              "children": [
                {{"name": "Hand", "size": [10, 80], "Image": {{"touch": false}}}},
                {{"name": "Winder", "size": 40, "pos": [0, 150], "Image": {{}},
                  "Button": {{"onClick": "Watch.OnClickSwitch"}}}},
                {{"name": "Light", "size": 20, "pos": [-100, 150], "Image": {{"color": "#ffffff00", "touch": false}},
                  "grid": {{"count": 3, "step": [100, 0]}}}}]}})",
                                                    fmt::join(kWatchAngles, ", ")));
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
        watch = game.Get<M6LRPocketWatch>("Watch");
        stage->Asked();
    }
    float Light(int light) const { return game.Get<Image>(fmt::format("Watch/Light{}", light))->Alpha(); }

    M6LRPocketWatch* watch = nullptr;
};

TEST_F(PocketWatch, EachWindingTicksOutItsLightsMarksAndThePlaysAreSavedOneTwoAndNought) {
    const float rest = game.Find("Watch/Hand")->Rotation();
    game.Tap("Watch/Winder");
    game.Wait(0.5s);
    EXPECT_GT(Light(0), 0.3f);
    EXPECT_EQ(Light(1), 0);
    // The wide tolerance allows for a hand read in the middle of a play; at rest it is held to
    // 0.01.
    EXPECT_NEAR(game.Find("Watch/Hand")->Rotation(), rest + kWatchAngles[0], 10.f) << "out to the first mark";
    game.Tap("Watch/Winder");
    game.Wait(0.75s);
    EXPECT_FALSE(watch->IsAction());
    // The saved number is that of the next light: 1 and 2, then 0 after the third.
    EXPECT_TRUE(game.IsDone("M6LRPocketWatch1"));
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound Clock1", "sound Clock1"}))
        << "a winding while it plays is ignored";
    EXPECT_NEAR(game.Find("Watch/Hand")->Rotation(), rest, 0.01f) << "and back";
    game.Wait(1.1s);
    EXPECT_EQ(Light(0), 0);

    game.Tap("Watch/Winder");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("M6LRPocketWatch2"));
    EXPECT_FALSE(game.IsDone("M6LRPocketWatch0"));
    // The third light plays two marks.
    game.Tap("Watch/Winder");
    // Enough for a one-mark play, as above, but not for two.
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsDone("M6LRPocketWatch0"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("M6LRPocketWatch0"));
    EXPECT_EQ(watch->m_LightIndex, 0);
    // Two ticks for the second light's mark and four for the third light's two.
    EXPECT_EQ(std::ranges::count(stage->Asked(), std::string("sound Clock1")), 6);
}

}  // namespace
}  // namespace Hollowmere
