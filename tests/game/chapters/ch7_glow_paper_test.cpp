// The night-glow paper: the record chest's four digits, glowing at a new turn each time it opens.

#include <cmath>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/glow_paper.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Writes small scenes as JSON text, opens them in the game harness and reads back what the paper
// shows. Paper() gives the close-up with its opener, and Chapter() sets it in one room with the
// chest in another. One test compares the paper's pictures with the chest's m_Key, and the other
// opens the paper in a scene without a chest. The list below is indexed by digit: 0 is marks/a and
// 9 is marks/slate.
constexpr char kDigitSprites[] =
    R"(["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f", "marks/g", "marks/h", "marks/i", "marks/slate"])";

std::string Paper() {
    // Doubled braces come out of fmt as single ones, and the one plain pair takes the sprite list.
    // The grid makes Digit0 to Digit3, which start at size 10 on marks/slate, unturned.
    return fmt::format(R"({{"name": "Opener", "size": 50, "pos": [0, 100], "Button": {{"onClick": "Paper.Btn_Open"}}}},
      {{"name": "Paper", "size": [400, 300], "QNW_7LF_PapperNightBright": {{"m_Image": "Digit*", "m_Sprite": {}}},
        "children": [{{"name": "Digit", "size": 10, "Image": {{"sprite": "marks/slate"}},
          "grid": {{"count": 4, "step": [60, 0]}}}}]}})",
                       kDigitSprites);
}

/// The chest in the memorial room, the paper in the tower, where the chapter resumes.
std::string Chapter() {
    return fmt::format(R"({{"name": "Mission7", "Mission7": {{"m_P1Panel": ["Tower"], "m_M7MRPasswordLock": "Chest"}},
  "children": [
    {{"name": "Tower", "MPanelBase": {{}}, "children": [{}]}},
    {{"name": "MemorialRoom", "MPanelBase": {{}}, "children": [
      {{"name": "Chest", "size": [600, 400],
        "M7MRPasswordLock": {{"m_OpreationName": "C7RecordChestLock", "m_Triggers": "Key*", "m_Key": [0, 0, 0, 1],
                              "m_ItemSpace": 50, "m_ContentTrans": "Strip*"}},
        "children": [
          {{"name": "Key", "size": 36, "pos": [-240, -160], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 4, "step": [40, 0]}}}},
          {{"name": "Strip", "grid": {{"count": 4, "step": [40, 0]}}}}]}}]}}]}})",
                       Paper());
}

class GlowPaper : public Testing::Chapter7Bench {
protected:
    void OpenPaper(const char* opener) {
        game.TapWhenReady(opener);
        game.Wait(1s);
        ASSERT_TRUE(game.Get<QNW_7LF_PapperNightBright>("Paper")->IsShown());
    }
    // Reads the nodes in the order of m_Image, as a copy that outlives the next opening.
    std::vector<float> Turns() const {
        std::vector<float> turns;
        for (const Image* digit : game.Get<QNW_7LF_PapperNightBright>("Paper")->m_Image)
            turns.push_back(digit->GetNode()->Rotation());
        return turns;
    }
    std::string Sprite(int digit) const {
        return game.Get<Image>(fmt::format("Paper/Digit{}", digit))->GetSprite()->name;
    }
};

TEST_F(GlowPaper, ItGlowsWithTheChestsDigitsEachTurnedAfreshAtEveryOpening) {
    game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", "Tower"}});
    game.OpenFixture(Chapter(), chapter);
    game.Wait(1s);
    OpenPaper("Tower/Opener");
    const auto* paper = game.Get<QNW_7LF_PapperNightBright>("Paper");
    const std::vector<int>& code = game.Get<M7MRPasswordLock>("Chest")->m_Key;
    // The loop below indexes the key by digit, so a key of another length must stop the test here.
    ASSERT_EQ(code.size(), 4u);
    for (int digit = 0; digit < 4; ++digit) {
        // The key's figure picks the sprite: a 3 in the key must show m_Sprite[3], marks/d.
        EXPECT_EQ(game.Get<Image>(fmt::format("Paper/Digit{}", digit))->GetSprite(), paper->m_Sprite[code[digit]]);
        EXPECT_EQ(game.Find(fmt::format("Paper/Digit{}", digit))->Size(),
                  game.Get<Image>(fmt::format("Paper/Digit{}", digit))->GetSprite()->size)
            << "at the picture's own size";
    }
    const std::vector<float> first = Turns();
    for (const float turn : first) {
        EXPECT_GE(turn, 0.f);
        // 360 is left out because it would look the same as 0.
        EXPECT_LT(turn, 360.f);
        EXPECT_EQ(turn, std::round(turn)) << "whole degrees";
    }
    game.CloseCloseUp();
    OpenPaper("Tower/Opener");
    // Whole lists are compared, so one digit at a new turn is enough.
    EXPECT_NE(Turns(), first) << "turned afresh";
}

TEST_F(GlowPaper, OutsideTheChapterItOpensOnItsOwnPictures) {
    OpenRoom(R"("MPanelBase": {})", Paper());
    OpenPaper("Opener");
    for (int digit = 0; digit < 4; ++digit) EXPECT_EQ(Sprite(digit), "marks/slate") << digit;
    // Comparing with four zeros also checks that the paper holds exactly four digits.
    EXPECT_EQ(Turns(), std::vector<float>(4, 0.f));
}

}  // namespace
}  // namespace Hollowmere
