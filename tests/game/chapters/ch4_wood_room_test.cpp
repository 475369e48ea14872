// The wood as it ships, under the chapter's root, with bare rooms for the tree house and the den: the phone, the strips
// and their bird box, the woodpile box and the ladder, and the den's door.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "game/chapters/ch4/secret_house.h"
#include "game/chapters/ch4/wood_box.h"
#include "game/chapters/ch4/wood_switch.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using Engine::Count;

// Plays the wood's puzzles in their real layout, each from its prop to the item, door or ladder it
// leads to. SetUp writes the saves, opens the chapter and reads through the opening talk, so a
// test begins with the wood free to tap. Progress is checked in three places: the keys saved as
// done, what the wood then shows, and the lock's own board. Two tests reload midway to see that
// the solved state comes back from the save, and TearDown fails a test that logged errors.
class WoodRoom : public testing::Test {
protected:
    void SetUp() override {
        // The saves have to be in place before the fixture opens, as the exit panel named here is
        // what brings the chapter up in the wood and not in the snow panel of m_P1Panel.
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission4", {{"ExitPanelName4", "C4_树林"}});
        game.OpenFixture(R"({"Mission4": {"m_P1Panel": ["C4_雪地3"]}, "children": [
            {"use": "chapters/ch4/part2/wood"}, {"name": "C4TreeHouse", "MPanelBase": {}},
            {"name": "C4SecretHouse", "MPanelBase": {}}, {"name": "C4_雪地3", "MPanelBase": {}}]})",
                         4);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    /// Taps and lets the page's slide end.
    void Page(const std::string& button) {
        game.TapWhenReady("C4Phone/" + button);
        game.Wait(0.5s);
    }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(WoodRoom, ItOpensPartTwoAndThePhoneSavesItsCommentsAndPlaysTheCardsFile) {
    EXPECT_TRUE(game.IsDone("OpenC4Wood")) << "the key the dossier's part two waits for";
    EXPECT_EQ(GameHarness::Music(), "P4_2");

    OpenAndReadOn(game, "C4_树林/Phone");
    Page("Screen/VideoApp");
    EXPECT_EQ(GameHarness::Music(), "Painofgod");
    // Watching the video is not enough; the key is saved by opening the comments page.
    EXPECT_FALSE(game.IsDone("OpenC4VideoComment"));
    Page("Screen/Video/CommentsButton");
    EXPECT_TRUE(game.IsDone("OpenC4VideoComment"));
    EXPECT_TRUE(IsTalking(game)) << "the first comments are read out";
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C4_FirstComments")) << "the clue is found";
    EXPECT_EQ(game.TextOf("C4Phone/Screen/Comments/Words/Comment0"), LanguageManager::GetText("4_347"));
    Page("Screen/Comments/Back");
    Page("Screen/Video/Back");
    EXPECT_EQ(GameHarness::Music(), "P4_2");

    EXPECT_FALSE(game.IsShown("C4Phone/Screen/FileApp"));
    game.UseItem("QNW_4SH_Card", "C4Phone/CardSlot");
    EXPECT_TRUE(game.IsDone("UseQNW_4SH_Card"));
    EXPECT_TRUE(game.IsDone("C4_ElevenSeconds"));
    EXPECT_FALSE(game.HasItem("QNW_4SH_Card"));
    EXPECT_TRUE(game.IsShown("C4_ElevenSecondsPop(Clone)")) << "the uncut file plays at once";
    EXPECT_EQ(game.TextOf("C4_ElevenSecondsPop(Clone)/Caption"), LanguageManager::GetText("4_354"));
    ReadOn(game);

    // The card has been used up by now, so after the reload the file's button and the filled slot
    // can come only from the save.
    game.Reload();
    game.Wait(2s);
    OpenAndReadOn(game, "C4_树林/Phone");
    EXPECT_TRUE(game.IsShown("C4Phone/Screen/FileApp")) << "and can be played again";
    EXPECT_TRUE(game.IsShown("C4Phone/CardIn"));
    EXPECT_FALSE(game.IsShown("C4Phone/CardSlot"));
}

TEST_F(WoodRoom, TheStripsAsShippedAskTheCountsOfTheirSlidesAndOpenTheBirdBoxOnTheInlays) {
    OpenAndReadOn(game, "C4_树林/BirdBoxPost");
    auto* lock = game.Get<C4WoodSwitchLock>("C4Strips");
    // A copy, so setting its shifts below leaves the lock's strips where they are.
    WoodStrips slid = lock->Puzzle();
    std::vector<std::vector<int>> laidOut;
    // The first number of each strip in kWoodStrips is not part of the puzzle's strip, so it is
    // dropped before comparing.
    for (std::vector<int> strip : kWoodStrips) laidOut.emplace_back(strip.begin() + 1, strip.end());
    EXPECT_EQ(slid.strips, laidOut);
    // With each strip shifted by its listed slides, the copy stands as solved, and counting it
    // must give the goal the lock was shipped with.
    slid.shifts = kWoodStripSlides;
    EXPECT_EQ(slid.goal, slid.Counts()) << "the notches are the counts of those slides";
    EXPECT_EQ(slid.goal, (std::vector<int>{0, 3, 2, 2, 1}));

    for (int strip = 0; strip < Count(kWoodStripSlides); ++strip) {
        for (int slide = 0; slide < kWoodStripSlides[strip]; ++slide) {
            game.TapWhenReady(fmt::format("C4Strips/Strip{}", strip));
            // A tap during a slide is ignored, so each slide is left to end before the next.
            game.Wait(0.4s);
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C4StripsLock"));
    EXPECT_TRUE(game.IsShown("C4_树林/BirdBoxOpen"));
    EXPECT_TRUE(game.IsShown("C4_树林/PegsSolved")) << "the post in the wood shows the strips as they now stand";
    EXPECT_FALSE(game.IsShown("C4_树林/Pegs"));
    game.TapWhenReady("C4Strips/Inlays");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_4Wood_Inlays"));
}

TEST_F(WoodRoom, TheBoxClearsByItsThreeRectanglesTakesNoMoreDragsAndItsPoleBringsTheLadderDown) {
    // Without the pole the rolled ladder only answers with a line of text.
    game.TapWhenReady("C4_树林/LadderRolled");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_338"));
    OpenAndReadOn(game, "C4_树林/LogBox");
    auto* lock = game.Get<M4WoodBoxLock>("C4WoodBox");
    // The rectangles played below clear this one start, so a lid laid out otherwise stops the test
    // here.
    ASSERT_EQ(lock->Board().tiles, WoodBoxStart());
    const auto drag = [&](int from, int to) {
        game.Drag(fmt::format("C4WoodBox/Tile{}", from), fmt::format("C4WoodBox/Tile{}", to), 20);
        game.Wait(0.8s);
    };
    drag(0, 4);
    EXPECT_EQ(lock->Board().tiles, WoodBoxStart()) << "one row flips nothing";
    for (const WoodBoxBoard::Move& move : kWoodBoxRectangles) drag(move.from, move.to);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C4WoodBoxLock"));
    EXPECT_TRUE(game.IsShown("C4WoodBox/Pole"));
    EXPECT_TRUE(game.IsShown("C4_树林/LogBoxOpen"));
    game.TapWhenReady("C4WoodBox/Pole");
    game.Wait(1s);
    ASSERT_TRUE(game.HasItem("QNW_4Wood_Pole"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_337")) << "taken, the pole says what it is for";

    game.Reload();
    game.Wait(2s);
    OpenAndReadOn(game, "C4_树林/LogBoxOpen");
    // Solved, the lid's tiles are put away, and a drag where they were changes nothing.
    lock = game.Get<M4WoodBoxLock>("C4WoodBox");
    const WoodBoxBoard solved = lock->Board();
    // The tiles are hidden, so the lock's handlers are called directly. On a live lid this press
    // and drag would flip 0, 1, 5 and 6.
    lock->OnPointerDown(0);
    lock->OnPointerEnter(6);
    lock->OnPointerUp();
    game.Wait(1s);
    EXPECT_EQ(lock->Board(), solved);
    EXPECT_FALSE(game.IsShown("C4WoodBox/Tiles"));
    lock->Btn_Close();
    game.Wait(1s);

    game.UseItem("QNW_4Wood_Pole", "C4_树林/LadderRolled");
    EXPECT_TRUE(game.IsDone("UseQNW_4Wood_Pole"));
    game.TapWhenReady("C4_树林/ToC4TreeHouse");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C4TreeHouse");
}

TEST_F(WoodRoom, TheDenDoorWaitsForTheInlaysAndDarkenedOpensOnTheDen) {
    OpenAndReadOn(game, "C4_树林/DenDoor");
    auto* lock = game.Get<C4SHSecretDoorLock>("C4SecretDoor");
    // Kept to show that neither the tap on a slot without inlays nor laying the inlays down
    // changes the dealt tiles.
    const std::vector<int> dealt = lock->Tiles();
    game.Tap("C4SecretDoor/Slots/Slot0");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_433"));
    EXPECT_FALSE(game.IsShown("C4SecretDoor/Inlays/Inlay0"));

    game.UseItem("QNW_4Wood_Inlays", "C4SecretDoor/Ledge");
    EXPECT_TRUE(game.IsDone("UseQNW_4Wood_Inlays"));
    EXPECT_FALSE(game.HasItem("QNW_4Wood_Inlays"));
    EXPECT_EQ(lock->Tiles(), dealt);
    const auto slots = lock->Board().Solve();
    ASSERT_TRUE(slots);
    // Each slot in the answer uses up one inlay, so an answer longer than kSlots could not be
    // played.
    EXPECT_LE(Count(*slots), C4SHSecretDoorLock::kSlots);
    int inlay = 0;
    for (const int slot : *slots) {
        // The inlay is picked first and then the slot it goes into. Inlays are taken in the order
        // 0, 1, 2, whichever slots the answer names.
        game.TapWhenReady(fmt::format("C4SecretDoor/Inlays/Inlay{}", inlay++));
        game.TapWhenReady(fmt::format("C4SecretDoor/Slots/Slot{}", slot));
        game.Wait(1.3s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C4SecretDoorLock"));
    EXPECT_FALSE(game.IsShown("C4SecretDoor")) << "it closes";
    EXPECT_FALSE(game.IsShown("C4_树林/DenDoor"));
    game.TapWhenReady("C4_树林/ToC4SecretHouse");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C4SecretHouse");
}

TEST_F(WoodRoom, ThePhoneBuzzesInTheSnowButNotUnderACloseUp) {
    // Four seconds in frames, long enough for at least one buzz while the wood is in sight.
    const int loop = 4 * Engine::Time::kFramesPerSecond;
    EXPECT_FALSE(game.FramesDrawn(loop).empty()) << "it buzzes now and then";
    OpenAndReadOn(game, "C4_树林/DenDoor");
    game.Wait(1s);
    EXPECT_EQ(game.FramesDrawn(loop), std::vector<int>{}) << "under the board a buzz shows nothing";
    // Starts at the never-due value, so if nothing is scheduled during the whole loop the smallest
    // wait stays there and the check passes.
    double soonest = Engine::Time::kNeverDue;
    // An unchanged screen is not proof enough, as work could run in each frame and draw nothing.
    // So the wait until the next due work is read before each step, and the smallest one kept.
    for (int frame = 0; frame < loop; ++frame, game.Step())
        soonest = std::min(soonest, Engine::Runtime::Current().SecondsUntilDue());
    EXPECT_GT(soonest, 0) << "nor keeps the game awake from frame to frame";
    game.Get<C4SHSecretDoorLock>("C4SecretDoor")->Btn_Close();
    game.Wait(1s);
    EXPECT_FALSE(game.FramesDrawn(loop).empty()) << "it buzzes again once the wood is in sight";
}

}  // namespace
}  // namespace Hollowmere
