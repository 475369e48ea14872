// Room 9's painted curtain: eleven digits under the paint, which set the store cupboard's code.

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/ui/text.h"
#include "game/chapters/ch5/curtain.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

/// Notes the reset button too.
class CurtainStage : public Testing::TalkStage {
public:
    // The parameter hides the member of the same name, hence this->reset. Only a button asked for
    // on the root counts as shown.
    void ShowReset(bool onRoot, Action reset) override {
        resetShown = onRoot;
        this->reset = std::move(reset);
    }
    // A hide that is not for the root leaves the flag alone: true && !false is still true. The
    // stored action is kept either way.
    void HideReset(bool onRoot) override { resetShown = resetShown && !onRoot; }

    bool resetShown = false;
    Action reset;
};

// There are two rows of eleven digits: one in the room, reached from the curtain by "../Digit*",
// and one inside the paint. The cupboard's 1, 2, 3 is only a starting key, which the curtain is
// expected to replace with its own first three digits.
constexpr char kRoom[] = R"(
    {"name": "Opener", "size": 50, "pos": [0, 250], "Button": {"onClick": "Curtain.Btn_Open"}},
    {"name": "Digit", "size": [30, 40], "pos": [-300, -250], "Text": {"text": ""}, "grid": {"count": 11, "step": [40, 0]}},
    {"name": "Cupboard", "size": [300, 200], "pos": [300, 0],
     "LockSliderText": {"m_OpreationName": "C5CupboardLock", "m_Triggers": "Cupboard/Key*", "m_Key": [1, 2, 3],
                        "m_ItemSpace": 40, "m_ContentTrans": "Cupboard/Strip*"},
     "children": [
       {"name": "Key", "size": 36, "pos": [-40, -60], "Image": {}, "Button": {}, "grid": {"count": 3, "step": [40, 0]}},
       {"name": "Strip", "grid": {"count": 3, "step": [40, 0]}}]},
    {"name": "Curtain", "size": [600, 400],
     "C5CRCurtainPop": {"m_Draw": "Curtain/Paint", "m_NumberText": "Curtain/Paint/Digit*", "m_MainNumberText": "../Digit*",
                        "m_Lock": "Cupboard"},
     "children": [
       {"name": "Paint", "sprite": "marks/slate", "Mask": {},
        "C5CRDraw": {"m_OperationName": "C5CurtainPaint", "m_DrawType": 1},
        "children": [{"name": "Digit", "size": [30, 40], "pos": [-200, 0], "Text": {"text": ""},
                      "grid": {"count": 11, "step": [40, 0]}}]},
       {"name": "Clear", "size": 40, "pos": [250, -150], "Image": {}, "Button": {"onClick": "Curtain/Paint.ClearButton"}}]})";

class Curtain : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        game.Boot();
        auto owned = std::make_unique<CurtainStage>();
        // The raw pointer is taken before the move, which leaves owned empty. Install then holds
        // the stage, and the tests read it through this pointer. It has to be in place before
        // Open() so that it hears the curtain ask for its reset button.
        stage = owned.get();
        Stage::Install(std::move(owned));
    }
    void Open(bool hasBrush) {
        // The brush goes into the save before the room is opened, so the curtain finds it when it
        // is shown.
        if (hasBrush) game.PrepareSave("Hollowmere_Mission5", {{C5CRCurtainPop::kBrushKey, "1"}});
        OpenRoom(R"("MPanelBase": {})", kRoom);
        curtain = game.Get<C5CRCurtainPop>("Curtain");
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }
    void Paint() {
        game.Press("Curtain/Paint");
        game.MoveBy({60, 0}, 6);
        game.Release();
    }
    // Joins the texts of eleven nodes, from the given prefix with 0 to the prefix with 10, into
    // one string in shown order.
    std::string Shown(const std::string& texts) const {
        std::string shown;
        for (int digit = 0; digit < 11; ++digit) shown += game.Get<Text>(fmt::format("{}{}", texts, digit))->GetText();
        return shown;
    }

    CurtainStage* stage = nullptr;
    C5CRCurtainPop* curtain = nullptr;
};

TEST_F(Curtain, ItsElevenDigitsAreEachDigitOnceAndZeroTwiceAndTheCupboardOpensOnTheFirstThree) {
    Open(false);
    // A copy, because it is sorted further down. The string is made from it before the sort, and
    // the cupboard's key is compared with digits read afresh from the curtain, still in their
    // shown order.
    std::array<int, 11> digits = curtain->Digits();
    const std::string shown = fmt::format("{}", fmt::join(digits, ""));
    EXPECT_EQ(Shown("Curtain/Paint/Digit"), shown);
    EXPECT_EQ(Shown("Digit"), shown) << "the room's curtain shows the same";
    std::ranges::sort(digits);
    EXPECT_EQ(digits, (std::array<int, 11>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto* cupboard = game.Get<LockSliderText>("Cupboard");
    EXPECT_EQ(cupboard->m_Key, (std::vector<int>(curtain->Digits().begin(), curtain->Digits().begin() + 3)));
    for (int strip = 0; strip < 3; ++strip) {
        // The strips start at 0 and each click moves one on by a digit, so a 7 takes seven clicks
        // and a 0 takes none.
        for (int step = 0; step < cupboard->m_Key[strip]; ++step) cupboard->Btn_TouchTriggerClick(strip);
    }
    EXPECT_TRUE(game.IsDone("C5CupboardLock"));
}

TEST_F(Curtain, WithoutTheBrushThereIsNoResetAndAStrokeIsSavedButNeverCompletesTheCurtain) {
    Open(false);
    EXPECT_FALSE(stage->resetShown);
    EXPECT_FALSE(game.IsDone(C5CRDraw::kStrokeKey));
    Paint();
    // The second gives a completion time to begin or finish. The checks below rule out both,
    // though the stroke itself has been saved and shows a share above zero.
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone(C5CRDraw::kStrokeKey));
    const auto* paint = game.Get<C5CRDraw>("Curtain/Paint");
    EXPECT_GT(paint->ShownShare(), 0);
    EXPECT_FALSE(paint->IsCompleting() || game.IsDone("C5CurtainPaint"));
    game.Tap("Curtain/Clear");
    EXPECT_EQ(paint->ShownShare(), 0);
}

TEST_F(Curtain, WithTheBrushItsResetTakesThePaintOffAndGoesWithTheCurtain) {
    Open(true);
    // An ASSERT rather than an EXPECT, as the test later calls the action that ShowReset() stored,
    // and there is none if the button was not shown.
    ASSERT_TRUE(stage->resetShown);
    Paint();
    const auto* paint = game.Get<C5CRDraw>("Curtain/Paint");
    ASSERT_GT(paint->ShownShare(), 0);
    stage->reset();
    // The paint has been stroked just before, so a share of 0 here is the work of the reset and
    // not the starting state.
    EXPECT_EQ(paint->ShownShare(), 0);
    curtain->Btn_Close();
    game.Wait(1s);
    EXPECT_FALSE(stage->resetShown);
}

}  // namespace
}  // namespace Hollowmere
