// The hall table's mirror, whose shadow turns through three pictures, each saved as it is turned away.

#include "engine/assets/sprite.h"
#include "game/chapters/ch6/hall_table.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Opens the desk with a button wired to Btn_Open, then taps the mirror through a full round of its
// shadows, checking the saved flag and the sprite after each tap.
class HallTableBench : public Testing::Chapter6Bench {};

TEST_F(HallTableBench, ThreeTapsSaveTheShadowsInTurnAndBringTheFirstBack) {
    OpenRoom(R"("MPanelBase": {})", R"(
        {"name": "Opener", "size": 50, "pos": [0, 200], "Button": {"onClick": "Desk.Btn_Open"}},
        {"name": "Desk", "size": [500, 400], "M6DFDeskPop": {"m_ShadowImage": "Shadow",
            "m_ShadowSprite": ["marks/a", "marks/b", "marks/c"]},
         "children": [{"name": "Shadow", "sprite": "marks/a", "Image": {}},
                      {"name": "Mirror", "size": 80, "pos": [0, -120], "Image": {}, "Button": {"onClick": "Desk.TouchMirror"}}]})");
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    const auto* shadow = game.Get<Image>("Desk/Shadow");
    for (int tap = 0; tap < M6DFDeskPop::kShadows; ++tap) {
        // Checked before the tap as well, so that the flag is known to come from this tap and not
        // from an earlier one.
        EXPECT_FALSE(game.IsDone(fmt::format("TouchQNW_6ML_Mirror{}", tap)));
        game.Tap("Desk/Mirror");
        game.Wait(0.1s);
        EXPECT_TRUE(game.IsDone(fmt::format("TouchQNW_6ML_Mirror{}", tap)));
        // The flag carries the number of the picture turned away, while the sprite is already the
        // next: tap 0 saves Mirror0 and shows marks/b, and tap 2 saves Mirror2 and wraps round to
        // marks/a.
        EXPECT_EQ(shadow->GetSprite()->name, std::string("marks/") + "abc"[(tap + 1) % 3]);
    }
    EXPECT_EQ(game.Get<M6DFDeskPop>("Desk")->Shown(), 0);
}

}  // namespace
}  // namespace Hollowmere
