// The office: its cut scene, the bomb's countdown across visits, the explosion and the game-over card.

#include <set>

#include "engine/base/lists.h"
#include "tests/game/chapters/ch5_office_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Office = Testing::OfficeBench<Testing::Chapter5Talk>;

// Asked hands over what the stage was asked for since the call before, so each list below covers
// one stretch of the scene. The talks are not read here: lastFinished is what the scene wants
// called at a talk's end, and calling it moves the scene on.
TEST_F(Office, TheCutScenePlaysOnceThenItsLastWordsArmTheBombAtTwoMinutes) {
    OpenRoom(Testing::Office(), Testing::OfficeThings());
    office = game.Get<M5OfficePanel>("Room");
    game.Wait(0.5s);
    std::vector<std::string> opening = stage->Asked();
    // The list is compared in full and in order, so a button's sound among the requests would fail
    // it.
    std::erase(opening, "sound TouchButton");
    // The scene's tune comes a moment in, after any the chapter starts as it resumes here.
    EXPECT_EQ(opening, (std::vector<std::string>{"sound Terror2", "music AnimP3_2Tower", "ui off"}));
    game.Wait(1.6s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"chat unsaved D5_008"});
    stage->lastFinished();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"sound Absorb"});
    game.Wait(1.1s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"sound Teleport"});
    // Both sounds of the flash have played, yet the key is still unsaved; it comes with the music
    // and the last words.
    EXPECT_FALSE(game.IsDone("M5P2StarAnim"));
    game.Wait(1s);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"music P5_2", "ui on", "chat unsaved D5_009"}));
    EXPECT_TRUE(game.IsDone("M5P2StarAnim"));
    EXPECT_FALSE(game.IsShown("Timer"));
    EXPECT_FALSE(office->IsArmed());

    stage->lastFinished();
    EXPECT_TRUE(office->IsArmed());
    EXPECT_TRUE(game.IsShown("Timer"));
    // Arming shows the full time, and the next frame takes off the first second: 120 becomes 119.
    EXPECT_EQ(game.TextOf("Clock1"), "2:00");
    game.Step();
    // The first step comes at once.
    EXPECT_EQ(game.TextOf("Clock0"), "1:59");
    EXPECT_EQ(Left(), 119);

    office->Close();
    office->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Woman")) << "it plays once";
    // The scene asks for "ui off" as it begins, so the lack of it shows that the scene did not
    // start again.
    for (const std::string& asked : stage->Asked()) EXPECT_NE(asked, "ui off");
}

TEST_F(Office, TheCountdownStandsWhileTheOfficeIsLeftAndGoesOnFromThereWhenItIsShownAgain) {
    OpenOffice(60, false);
    game.WaitUntil([] { return Left() == 57; }, 5s, "57 seconds left");
    office->Close();
    game.Wait(5s);
    EXPECT_EQ(Left(), 57);
    office->Open();
    game.Step();
    // Shown again, the clock reads the stored 57 first; a second has to pass before it reads 56.
    EXPECT_EQ(game.TextOf("Clock0"), "0:57");
    game.Wait(1.1s);
    EXPECT_EQ(Left(), 56);
    EXPECT_EQ(game.TextOf("Clock1"), "0:56");
    const double due = office->SecondsUntilDue();
    EXPECT_GT(due, 0) << "between its seconds the countdown asks for no frames";
    EXPECT_LE(due, 1);

    // Once defused it stops for good.
    bomb->SetIsSkip(true);
    // With the skip flag set first, LockOpen opens the bomb without its code.
    bomb->LockOpen();
    game.Wait(3s);
    EXPECT_EQ(Left(), 56);
    EXPECT_EQ(office->SecondsUntilDue(), Time::kNeverDue);
}

TEST_F(Office, ARunOutCountdownStartsAgainAtTwoMinutes) {
    OpenOffice(0, false);
    // A stored 0 does not explode on entry: the time goes back to 120, and the first second is
    // gone within the bench's half-second wait.
    EXPECT_EQ(Left(), 119);
    EXPECT_EQ(game.TextOf("Clock0"), "1:59");
}

TEST_F(Office, AtNoughtTheOpenBombClosesAndExplodesAndTheRetryGivesANewCodeAndTwoMinutes) {
    OpenOffice(3, true);
    ASSERT_TRUE(bomb->IsShown());
    // Moves one slot off 0, so that the four zeros after the retry prove a reset.
    game.Tap("Lock/Slot0");
    const std::vector<int> code = bomb->Code();
    // Drops the requests made while opening, so the next list holds only those of the explosion.
    stage->Asked();
    game.WaitUntil([] { return Left() == 0; }, 5s, "the countdown's end");
    EXPECT_FALSE(office->IsArmed());
    EXPECT_TRUE(game.IsShown("Boom"));
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"touch off"});
    game.Wait(1.6s);
    EXPECT_FALSE(bomb->IsShown());
    // Touch, put off at nought, is back on before the black clears, so the card can be tapped.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound Falling", "black", "touch on", "clear"}));
    EXPECT_FALSE(game.IsShown("Boom"));
    ASSERT_TRUE(game.IsShown("Over"));
    game.Wait(3s);
    EXPECT_EQ(Left(), 0) << "it waits for the card";

    std::set<std::vector<int>> codes;
    // A single draw may repeat the old code; five draws pooled with it are very unlikely to be all
    // the same.
    for (int retry = 0; retry < 5; ++retry) {
        office->ReseatGame();
        codes.insert(bomb->Code());
    }
    EXPECT_FALSE(game.IsShown("Over"));
    EXPECT_TRUE(office->IsArmed());
    EXPECT_EQ(bomb->Shown(), std::vector<int>(4, 0));
    EXPECT_EQ(bomb->TriesLeft(), 9);
    // No frame has run since the last retry, so the first second is not yet taken off.
    EXPECT_EQ(Left(), 120);
    codes.insert(code);
    EXPECT_GT(codes.size(), 1u) << "the retry draws a new code";
}

using OfficeSkip = Testing::OfficeBench<Testing::Chapter5Bench>;

TEST_F(OfficeSkip, TheCardsSkipCostsFourGoldAndDefusesTheBomb) {
    OpenOffice(1, false);
    game.WaitUntil([&] { return game.IsShown("Over"); }, 6s, "the game-over card");
    // Three is one short of the price: a window opens, nothing is spent, and the card stays for
    // the second tap. With four the purse ends at exactly 0.
    GameDataManager::SetGold(3);
    game.TapWhenReady("Over/Skip");
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "three gold is not enough";
    EXPECT_EQ(GameDataManager::Gold(), 3);
    EXPECT_FALSE(game.IsDone("C5BombLock"));
    game.Tap("Window_CW/Ok");
    game.Wait(0.5s);

    GameDataManager::SetGold(4);
    game.TapWhenReady("Over/Skip");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_TRUE(game.IsDone("C5BombLock"));
    EXPECT_FALSE(game.IsShown("Over"));
    EXPECT_FALSE(office->IsArmed());
}

}  // namespace
}  // namespace Hollowmere
