/*
 * Checks the rooms of chapter 1's second part: their locks, items, compass path and closing
 * negotiation. Each case calls Enter, which writes saves for one room with the first part over and
 * opens the chapter on them, so nothing earlier has to be played. Several cases act again before
 * an animation has ended, then check that the lock opened once or that its pieces came to rest in
 * the right place. The negotiation cases run one test body over a table of answer paths.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/lock_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class Chapter1Part2 : public ChapterFixture {
protected:
    /// Resumes the shipped chapter in a room, with these keys done and these items in the bag.
    void Enter(const std::string& room, const Strings& keys = {}, const std::string& bag = "") {
        GameHarness::Values save{{"ExitPanelName1", room}, {"M1P1Over", "1"}};
        // Marked as done beforehand, along with whatever keys the case adds.
        for (const char* chat :
             {"D1_201", "D1_203", "D1_204", "D1_205", "D1_210", "D1_212", "D1_224", "D1_225", "D1_226", "D1_230"}) {
            save.emplace_back(chat, "1");
        }
        for (const std::string& key : keys) save.emplace_back(key, "1");
        game.PrepareSave("Hollowmere_Mission1", save);
        // The bag text goes inside a JSON array, so items come quoted and separated by commas; the
        // default leaves the array empty.
        game.WriteSave("Hollowmere_Bag1", "{\"data\":[" + bag + "]}");
        game.OpenChapter(1);
        game.Wait(1s);
    }

    // One tap for each character, with no wait between: "0023" after "GardenDoorLock/Lever" taps
    // Lever0 twice, then Lever2 and Lever3.
    void TapEach(const std::string& prefix, std::string_view suffixes) {
        for (const char suffix : suffixes) game.Tap(prefix + suffix);
    }

    void Skip(const char* path) {
        auto* lock = game.Get<LockBase>(path);
        // The flag is set first so that LockOpen already runs as a skip.
        lock->SetIsSkip(true);
        lock->LockOpen();
    }
};

TEST_F(Chapter1Part2, DoorKeepsFoundCodesOverAResetAndOpensOnce) {
    Enter("Library", {"C1FirstPick", "C1SecondPick"});
    CountOpenings("GardenDoorLock");
    Go("GardenDoorShut");
    TapEach("GardenDoorLock/Lever", "0023");
    game.Tap("GardenDoorLock/Pointer");
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.2s);
    EXPECT_EQ(game.Find("GardenDoorLock/Pointer")->Rotation(), 0);

    // The last two codes come within one lamp's fade, and the last of them twice.
    TapEach("GardenDoorLock/Lever", "01133");
    TapEach("GardenDoorLock/Lever", "00012233");
    for (int i = 0; i < 7; ++i) game.Tap("GardenDoorLock/Pointer");
    // Right after the last tap the door is not yet done; it opens in the wait that follows, where
    // a repeated code could have opened it twice.
    EXPECT_FALSE(game.IsDone("C1GardenDoor"));
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsShown("GardenDoorOpen"));
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(Chapter1Part2, EitherPickGoesIntoTheNextFreeSocket) {
    Enter("Library", {"C1FirstPick"}, R"("QNW_1TSG_Pick2", "QNW_1TSG_Pick1")");
    Go("GardenDoorShut");
    // With no item selected, the sockets only answer with a text.
    game.Tap("GardenDoorLock/Sockets");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("1_038"));

    game.Tap(GameBase::Bag()->GetItemByName("QNW_1TSG_Pick1")->m_Trigger);
    game.Tap("GardenDoorLock/Sockets");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C1SecondPick"));
    // The first socket was filled in the save, so Pick1 goes into the second and Pick2 is left
    // over.
    EXPECT_EQ(game.BagItems(), std::vector<std::string>{"QNW_1TSG_Pick2"});
}

TEST_F(Chapter1Part2, WhatHangsOutOfReachSaysSoWithOrWithoutAnItem) {
    for (const char* room : {"Library", "Cemetery"}) {
        SCOPED_TRACE(room);
        Enter(room, {"C1Lanterns"}, R"("QNW_1MD_Stick")");
        game.Tap(room == std::string_view("Library") ? "Grimace" : "Block");
        EXPECT_EQ(game.TopText(), LanguageManager::GetText("1_300"));
        // Without this pause the second check could be met by the first text still being on show.
        game.Wait(4s);
        game.Tap(GameBase::Bag()->GetItemByName("QNW_1MD_Stick")->m_Trigger);
        game.Tap(room == std::string_view("Library") ? "Grimace" : "Block");
        EXPECT_EQ(game.TopText(), LanguageManager::GetText("1_300"));
        game.Reload();
    }
}

TEST_F(Chapter1Part2, PhotoStaysWhereItIsLetGoAndOpensOnce) {
    Enter("Library");
    CountOpenings("PhotoSleeve");
    Go("Library/Sleeve");
    const Node* photo = game.Find("PhotoSleeve/Photo");
    const float rest = photo->AnchoredPosition().y;
    game.DragBy(photo, {0, 100});
    EXPECT_NEAR(photo->AnchoredPosition().y, rest + 100, 1);
    EXPECT_EQ(openings, 0);
    // Two more pulls, of 120 and 20, give the sleeve the chance to open twice; the count must
    // still end at one.
    game.DragBy(photo, {0, 120});
    game.DragBy(photo, {0, 20});
    EXPECT_EQ(openings, 1);
}

TEST_F(Chapter1Part2, TokenBoxResetsDuringASlideAndItsSkipLaysOutTheAnswer) {
    Enter("Library", {"UseQNW_1TSG_Grimace"});
    Go("Library/Box");
    const Node* token = game.Find("TokenBox/Token4");
    const Vec2 home = token->AnchoredPosition();
    game.Tap("TokenBox/Place4");
    // No wait after the tap, so the reset catches the token on its way.
    UIRoot::Instance().Btn_Reset();
    game.Wait(1s);
    EXPECT_EQ(token->AnchoredPosition(), home);

    game.Tap("TokenBox/Place4");
    // Again in mid-slide: the skip must overrule the move and leave Token4 at its home place.
    Skip("TokenBox");
    game.Wait(1.5s);
    EXPECT_EQ(token->AnchoredPosition(), home);
    EXPECT_TRUE(game.CanTap("TokenBox/Lever"));
}

TEST_F(Chapter1Part2, BookcaseOpensAfterLeavingRightAfterItsLastLock) {
    // Both locks are done in the save but nothing has been tapped since, so entering the room must
    // itself open the way.
    Enter("Library", {"C1Spines", "C1Volumes"});
    EXPECT_TRUE(game.CanTap("LabDoorway"));
}

TEST_F(Chapter1Part2, BalanceOpensOnlyWhenItComesToRestLevel) {
    Enter("Laboratory");
    Go("Laboratory/Scales");
    game.Tap("LeftPan");
    EXPECT_EQ(game.TopText(), "Choose something to weigh first.");
    // The watch is laid on the left pan and taken off to the table again without a wait, so the
    // beam settles at -3 and the lock stays shut.
    for (const char* path : {"LabBalance/Coat", "RightPan", "LabBalance/Boy", "LeftPan", "LabBalance/Watch", "LeftPan",
                             "LabBalance/Watch", "Table"}) {
        game.Tap(path);
    }
    game.Wait(2s);
    EXPECT_FALSE(game.IsDone("C1Balance"));
    EXPECT_NEAR(game.Find("LabBalance/Beam")->Rotation(), -3, 0.01);

    Skip("LabBalance");
    game.Wait(2s);
    EXPECT_TRUE(game.CanTap("LabBalance/Silver"));
    EXPECT_EQ(game.Find("LabBalance/Beam")->Rotation(), 0);
}

TEST_F(Chapter1Part2, ThirdWrongTurnLeadsBackAndAWrongTurnKeepsTheReading) {
    Enter("Cemetery", {"C1Lanterns"});
    Go("Cemetery/Path");
    // Makes Way1 the right turn. Way0 is then the first wrong one, and Way1 still counts as right
    // after it.
    DataMgr::SetCompassDirection(1);
    Go("Way0");
    Go("Way1");
    EXPECT_EQ(DataMgr::CompassCount(), 1);
    Go("Way1");  // the reading is used up
    EXPECT_NE(game.CurrentPanel(), "Cemetery");
    // The third wrong turn, after the first Way0 and the second Way1; it leads back and clears
    // both counts.
    Go("Way0");
    EXPECT_EQ(game.CurrentPanel(), "Cemetery");
    EXPECT_EQ(DataMgr::CompassCount() + DataMgr::PassByCount(), 0);
    EXPECT_TRUE(IsTalking(game));
}

TEST_F(Chapter1Part2, LeavingAtTheLastRightTurnStillReachesTheRedDoor) {
    Enter("Cemetery", {"C1Lanterns"}, R"("QNW_1SYSB_Compass")");
    Go("Cemetery/Path");
    // Two right turns are already counted and Way0 is the next, so a single tap completes the
    // path.
    DataMgr::SetCompassCount(2);
    DataMgr::SetCompassDirection(0);
    game.Tap("Way0");
    // Reloading straight after the tap cuts off what would follow; the used compass and the way to
    // the red door must already be saved.
    game.Reload();
    EXPECT_EQ(game.BagItems(), Strings{});
    Go("Cemetery/Path");
    EXPECT_EQ(game.CurrentPanel(), "RedDoor");
}

struct Talk {
    Strings clues;
    std::string answers;
    int score;
    std::string ending;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its answers
// instead of dumping the struct's bytes.
void PrintTo(const Talk& talk, std::ostream* out) {
    *out << talk.answers;
}

class Chapter1Negotiation : public Chapter1Part2, public testing::WithParamInterface<Talk> {};

TEST_P(Chapter1Negotiation, EndsInAVerdictThatFitsItsScore) {
    const Talk& talk = GetParam();
    Strings keys = talk.clues;
    keys.push_back("C1HangBells");
    Enter("TobysRoom", keys);
    Go("TobysRoom/Hester");
    for (const char answer : talk.answers) {
        // Reads up to the next question; anything still being said would hold back the answer
        // buttons.
        ReadOn(game);
        game.Wait(2s);  // locks open
        game.TapWhenReady(std::string("Window_Negotiate/Answer") + answer);
        game.Wait(1s);
    }
    ReadOn(game);
    EXPECT_TRUE(game.IsDone(talk.ending));
    EXPECT_EQ(GameDataManager::GetNegotiateScore(1), talk.score);
    game.WaitUntil([this] { return game.CurrentPanel().empty(); }, 10s, "the way back to the clinic");
}

const Strings kClues{"GetC1_FeverChart", "GetC1_LiftLog", "FindTobysCards"};
// Scores of 80 and 79 share the ending D1_053, between D1_052 at 100 and D1_054 at 35. The last
// path goes without the clues.
INSTANTIATE_TEST_SUITE_P(Paths, Chapter1Negotiation,
                         testing::Values(Talk{kClues, "10211", 100, "D1_052"}, Talk{kClues, "000210", 80, "D1_053"},
                                         Talk{kClues, "10201", 79, "D1_053"}, Talk{{}, "120", 35, "D1_054"}));

}  // namespace
}  // namespace Hollowmere
