// Room 9 as it ships, under the chapter's root, with a bare music room to go back to: the curtain and its digits, the
// projector's two films, the store cupboard that opens on the curtain's first three digits, and the wood picture with
// the hymn book behind it.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/chapters/ch5/curtain.h"
#include "game/chapters/ch5/wood_picture.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kPattern[] = "QNW_5BGSA_PatternPaper";
constexpr char kDigital[] = "QNW_5BGSA_DigitalPaper";

// Plays the room through its real layout: close-ups are opened from the room, worked by taps and
// strokes, and then compared with what the room itself shows. The saved keys link the two, and the
// reloads check that a state rests on the save alone.
class Room9 : public testing::Test {
protected:
    void SetUp() override { Enter(); }
    // Runs after each test, so an error logged anywhere along the way fails the test even if its
    // own checks pass.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    // The saves have to be in place before the chapter opens, because it reads from them where the
    // player left off. The opening words are then read through, so they don't stand in the way of
    // the first tap.
    void Enter() {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission5", {{"ExitPanelName5", "C5_教室"}});
        game.OpenFixture(R"({"Mission5": {"m_P1Panel": ["C5Gate"]}, "children": [
            {"use": "chapters/ch5/part2/room9"}, {"name": "C5MusicRoom", "MPanelBase": {}},
            {"name": "C5Gate", "MPanelBase": {}}]})",
                         5);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    // The wait is part of the check for some callers: the room's curtain and picture change only
    // as their close-up closes.
    void Close(const std::string& closeUp) {
        game.Get<PopBase>(closeUp)->Btn_Close();
        game.Wait(1s);
    }
    Engine::Vec2 Middle(const std::string& path) const { return game.Find(path)->CanvasBounds().Center(); }
    /// A stroke of the brush along the row of digits.
    void PaintTheRow() {
        // The stroke runs from the middle of the first digit to the middle of the last, eleven
        // digits in all, so it passes over the whole row.
        game.Press(Middle("C5Curtain/Paint/Digit0"));
        game.MoveTo(Middle("C5Curtain/Paint/Digit10"), 30);
        game.Release();
        game.Wait(0.5s);
    }
    // Takes the path up to the digit's number, so the same loop reads the row in the room and the
    // one in the close-up.
    std::string Row(const std::string& digits) const {
        std::string row;
        for (int digit = 0; digit < C5CRCurtainPop::kDigits; ++digit)
            row += game.TextOf(fmt::format("{}{}", digits, digit));
        return row;
    }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(Room9, TheCurtainTakesPaintOnlyAfterTheBrushAndItsDigitsShowInTheRoomToo) {
    EXPECT_TRUE(game.IsDone("D5_202")) << "the room's first words";
    OpenAndReadOn(game, "C5_教室/Curtain");
    const auto* paint = game.Get<C5CRDraw>("C5Curtain/Paint");
    // The same stroke is made twice, without the brush and with it, so the brush is the only
    // difference between no paint and some.
    PaintTheRow();
    EXPECT_EQ(paint->ShownShare(), 0) << "no brush yet";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_352"));

    game.Give("QNW_5JSA_Brush");
    game.UseItem("QNW_5JSA_Brush", "C5Curtain/Unbrushed");
    EXPECT_TRUE(game.IsDone("UseQNW_5JSA_Brush")) << "the key the curtain's hint waits for";
    PaintTheRow();
    EXPECT_GT(paint->ShownShare(), 0.05f);
    EXPECT_TRUE(game.IsDone(C5CRDraw::kStrokeKey));
    // The paint is already on the close-up, but the room waits for the close-up to shut before it
    // shows the digits.
    EXPECT_FALSE(game.IsShown("C5_教室/CurtainDigits"));
    Close("C5Curtain");
    EXPECT_TRUE(game.IsShown("C5_教室/CurtainDigits")) << "the room's curtain is painted as the close-up closes";
    EXPECT_EQ(Row("C5_教室/CurtainDigits/Digit"), Row("C5Curtain/Paint/Digit"));
}

TEST_F(Room9, TheFilmsGoOnRingsFirstRingTheCurtainAndComeBackOnceTheCupboardIsOpen) {
    game.Give(kDigital);
    game.Give(kPattern);
    OpenAndReadOn(game, "C5_教室/Projector");
    // The order matters: the numbers are refused and stay in the bag until the rings lie on the
    // glass.
    game.UseItem(kDigital, "C5Projector/Glass");
    EXPECT_TRUE(game.HasItem(kDigital)) << "the numbers lie over the rings";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_700"));
    game.UseItem(kPattern, "C5Projector/Glass");
    game.UseItem(kDigital, "C5Projector/Glass");
    EXPECT_FALSE(game.HasItem(kPattern) || game.HasItem(kDigital));
    EXPECT_TRUE(game.IsDone("UseQNW_5BGSA_PatternPaper1") && game.IsDone("UseQNW_5BGSA_DigitalPaper1"));
    EXPECT_TRUE(game.IsShown("C5Projector/Lit"));
    // The curtain's close-up is not open at this point, so the check asks whether the rings are
    // switched on, not whether they can be seen.
    EXPECT_TRUE(game.Find("C5Curtain/Rings")->IsActive()) << "the rings on the curtain";
    EXPECT_TRUE(game.IsShown("C5_教室/ProjectorBeam"));

    // A film can't be taken back while the cupboard is shut; the tap brings a message and the bag
    // stays without it.
    game.Tap("C5Projector/FilmRings");
    game.Wait(1s);
    EXPECT_FALSE(game.HasItem(kPattern)) << "not before the cupboard is open";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_701"));
    Close("C5Projector");

    // The cupboard's code is the curtain's first three digits.
    const std::array<int, 11>& digits = game.Get<C5CRCurtainPop>("C5Curtain")->Digits();
    OpenAndReadOn(game, "C5_教室/Cupboard");
    for (int strip = 0; strip < 3; ++strip) {
        // Each tap turns a strip on by one from 0, so a first digit of 4 takes four taps on Knob0
        // and a digit of 0 takes none.
        for (int turn = 0; turn < digits[strip]; ++turn) {
            game.TapWhenReady(fmt::format("C5Cupboard/Knob{}", strip));
            game.Wait(0.4s);
        }
    }
    game.Wait(2s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C5CupboardLock"));
    EXPECT_FALSE(game.IsShown("C5Cupboard")) << "it closes on the open cupboard";
    game.TapWhenReady("C5_教室/CupboardOpen/Bow");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5CR_Bow"));

    // The same films that were refused before now come back, and with them gone the projector's
    // light and its beam in the room go out.
    OpenAndReadOn(game, "C5_教室/Projector");
    for (const char* film : {"FilmRings", "FilmNumbers"}) {
        game.TapWhenReady(fmt::format("C5Projector/{}", film));
        game.Wait(1.5s);
    }
    EXPECT_TRUE(game.HasItem(kPattern) && game.HasItem(kDigital));
    EXPECT_FALSE(game.IsShown("C5Projector/Lit") || game.IsShown("C5_教室/ProjectorBeam"));

    // After the reload, the open cupboard without its bow, the missing beam and the empty
    // projector can come only from the save.
    game.Reload();
    game.Wait(2s);
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("C5_教室/CupboardOpen"));
    EXPECT_FALSE(game.IsShown("C5_教室/CupboardOpen/Bow") || game.IsShown("C5_教室/Cupboard"));
    EXPECT_FALSE(game.IsShown("C5_教室/FilmRings") || game.IsShown("C5_教室/ProjectorBeam"));
}

// The arrows carved at the strips' ends, beyond the tiles, look like what slides them, and do.
TEST_F(Room9, TheArrowAtAStripsEndSlidesIt) {
    OpenAndReadOn(game, "C5_教室/PictureSlid");
    auto* lock = game.Get<C5CRWoodSwitchLock>("C5WoodPicture");
    for (int strip = 0; strip < 4; ++strip) {
        // The offset is read before the tap and only has to differ afterwards, so the test holds
        // whichever way the arrow slides the strip.
        const int before = lock->Board().offsets[strip];
        game.Tap(fmt::format("C5WoodPicture/Arrow{}", strip));
        game.Wait(0.4s);
        EXPECT_NE(lock->Board().offsets[strip], before) << strip;
    }
}

TEST_F(Room9, TheWholePictureSwingsOpenOnTheHymnBookAndThenHangsWholeForItsMoment) {
    OpenAndReadOn(game, "C5_教室/PictureSlid");
    auto* lock = game.Get<C5CRWoodSwitchLock>("C5WoodPicture");
    // A copy taken before the first slide, and the loop below depends on that. A strip that starts
    // at 4 needs four slides; counting against the lock's own falling offset would stop after two,
    // when the slide count and the offset meet at 2.
    PictureStrips board = lock->Board();
    EXPECT_FALSE(board.IsSolved());
    EXPECT_EQ(board.tiles, (std::vector<int>{6, 6, 6, 6}));
    for (int strip = 0; strip < 4; ++strip) {
        for (int slide = 0; slide < board.offsets[strip]; ++slide) {
            game.TapWhenReady(fmt::format("C5WoodPicture/Strip{}", strip));
            game.Wait(0.4s);
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C5WoodPictureLock"));
    EXPECT_TRUE(game.IsShown("C5WoodPicture/Open/HymnBook"));
    // The room has three pictures, slid, open and whole, and shows one at a time. Solving swaps
    // the slid one for the open one while the close-up is still up.
    EXPECT_TRUE(game.IsShown("C5_教室/PictureOpen"));
    EXPECT_FALSE(game.IsShown("C5_教室/PictureSlid") || game.IsShown("C5_教室/PictureWhole"));
    ReadOn(game);
    game.TapWhenReady("C5WoodPicture/Open/HymnBook");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5CR_HymnBook"));
    // Closing after the book is taken swaps the open picture for the whole one, and the reload
    // below must bring back that one, not either of the earlier two.
    Close("C5WoodPicture");
    EXPECT_TRUE(game.IsShown("C5_教室/PictureWhole"));
    EXPECT_FALSE(game.IsShown("C5_教室/PictureOpen"));

    game.Reload();
    game.Wait(2s);
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("C5_教室/PictureWhole")) << "the transformation stays to be seen";
    EXPECT_FALSE(game.IsShown("C5_教室/PictureOpen") || game.IsShown("C5_教室/PictureSlid"));
}

}  // namespace
}  // namespace Hollowmere
