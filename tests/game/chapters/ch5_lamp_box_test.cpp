// The yard's lamp box: three buttons over three lamps.

#include <fmt/ranges.h>

#include "engine/ui/image.h"
#include "game/chapters/ch5/lamp_box.h"
#include "game/chapters/ch5/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch5Layouts;

// Checks the lamp puzzle twice: as bare rules on a LampBox, then through a built C5GRLightLock
// whose buttons are tapped and whose lamps are read back from their images. Both take start, key
// and answer from Ch5Layouts, so the tests follow the layout's own values. This helper copies
// those constants into vectors, to build boards from and compare with.
std::vector<int> Lamps(const auto& lamps) {
    return {lamps.begin(), lamps.end()};
}

TEST(LampBoxRules, TheMiddleButtonOnlyPutsLampsOutAndTheAnswerLightsAll) {
    for (int state = 0; state < 8; ++state) {
        // Each bit of state is one lamp, so 0 to 7 covers every combination: state 6 gives {0, 1,
        // 1}, which button 1 must turn into {0, 1, 0}.
        LampBox box{{state & 1, state >> 1 & 1, state >> 2 & 1}, Lamps(Layouts::kLampBoxKey)};
        const std::vector<int> before = box.lamps;
        box.Play(1);
        EXPECT_EQ(box.lamps, (std::vector<int>{0, before[1], 0})) << "from state " << state;
    }
    LampBox box{Lamps(Layouts::kLampBoxStart), Lamps(Layouts::kLampBoxKey)};
    // From all lamps out, button 0 gives {0, 1, 1} and button 2 then {1, 0, 1}, which fits 0
    // flipping lamps 1 and 2, and 2 flipping lamps 0 and 1.
    box.Play(0);
    box.Play(2);
    EXPECT_EQ(box.lamps, (std::vector<int>{1, 0, 1}));
    box.Play(7);
    EXPECT_EQ(box.lamps, (std::vector<int>{1, 0, 1})) << "no such button";

    // The presses above left {1, 0, 1}, so the board goes back to its start before the proof and
    // the answer.
    box.lamps = Lamps(Layouts::kLampBoxStart);
    Testing::ExpectProved(box, "the lamp box");
    for (const int button : Layouts::kLampBoxAnswer) box.Play(button);
    EXPECT_TRUE(box.IsSolved());
}

class LampBoxBench : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        // fmt turns doubled braces into single ones; only the two [{}] take values. The grids must
        // yield Button0 to Button2 and Lamp0 to Lamp2, the names Press and Lit look up.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [500, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C5GRLightLock": {{ "m_OpreationName": "C5YardLampsLock", "m_MyKey": [{}], "m_Key": [{}],
                "m_Triggers": "Button*", "m_SpriteImage": "Lamp*" }},
            "children": [
              {{ "name": "Lamp", "size": 40, "pos": [-100, 100], "Image": {{ "color": "#ffffff00" }},
                 "grid": {{ "count": 3, "step": [100, 0] }} }},
              {{ "name": "Button", "size": 50, "pos": [-100, -60], "Image": {{}}, "Button": {{}},
                 "grid": {{ "count": 3, "step": [100, 0] }} }} ] }})",
                             fmt::join(Layouts::kLampBoxStart, ", "), fmt::join(Layouts::kLampBoxKey, ", ")));
        lock = game.Get<C5GRLightLock>("Lock");
    }
    void Press(int button) {
        game.Tap(fmt::format("Lock/Button{}", button));
        game.Wait(0.1s);
    }
    // A lamp counts as lit only above 0.99 alpha, so one partly shown reads as 0; the tests wait
    // 1.2 s before calling this.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int lamp = 0; lamp < 3; ++lamp)
            lit.push_back(game.Get<Image>(fmt::format("Lock/Lamp{}", lamp))->GetColor().a > 0.99f ? 1 : 0);
        return lit;
    }

    C5GRLightLock* lock = nullptr;
};

TEST_F(LampBoxBench, ZeroOneZeroTwoLightsEveryLampAndOpensItOnce) {
    for (const int button : Layouts::kLampBoxAnswer) Press(button);
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C5YardLampsLock"));
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 1}));
    // Solved, its buttons change nothing, and a reset would not be offered, nor heard.
    lock->Btn_TriggerClick(1);
    lock->LockReset();
    game.Wait(1.2s);
    EXPECT_EQ(lock->Board().lamps, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(openings, 1);
}

TEST_F(LampBoxBench, AResetPutsEveryLampOutAndASkipLightsThemAll) {
    Press(0);
    game.Wait(1.2s);
    EXPECT_EQ(Lit(), (std::vector<int>{0, 1, 1}));
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.2s);
    EXPECT_EQ(lock->Board().lamps, Lamps(Layouts::kLampBoxStart));
    EXPECT_EQ(Lit(), (std::vector<int>{0, 0, 0}));

    Press(0);
    // The skip starts from {0, 1, 1}, so the three lit lamps come from it and not from play.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace Hollowmere
