// The office as it ships: Linnet's cut scene and the countdown it leaves, the bomb found from its counts and the
// nurse's letter under it, the card after an explosion, and the cabinet's drawer with the key to the music room, with a
// stand-in for the music room.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch5/bomb.h"
#include "game/chapters/ch5/cabinet.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/office.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/locks/board_search.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/playthrough/solvers/ch5_office_code.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace Ch5Layouts;

// The two pointers are looked up by Enter and belong to the rooms. A reload builds the rooms anew
// and leaves them stale, so a test that reloads must fetch again whichever it goes on using.
class OfficeRoom : public Chapter5Bench {
protected:
    // The save has to be in place before the rooms open, since its keys decide whether the office
    // plays its cut scene or starts with the bomb armed. The music room is just an empty panel,
    // enough for the door to lead somewhere.
    void Enter(const GameHarness::Values& keys) {
        game.PrepareSave("Hollowmere_Mission5", keys);
        OpenRooms(R"({"use": "chapters/ch5/part2/office"},
            {"name": "C5MusicRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C5MusicRoom"}})");
        office = game.Get<M5OfficePanel>("C5Office");
        bomb = game.Get<M5OBombLock>("C5Bomb");
        game.Wait(1.5s);
    }
    /// The office after its cut scene, with `seconds` on the bomb's clock.
    void EnterArmed(int seconds = kBombSeconds) {
        Enter({{"M5P2StarAnim", "1"}, {"M5BombTime", std::to_string(seconds)}});
    }
    /// Plays rows chosen from the counts the close-up shows, as the bot does, until the bomb opens; the tries made.
    int FindCode() {
        // Each round sets the slots to a row, confirms it and keeps the count it was given, so the
        // next row is chosen from everything learnt so far. The bound on the tries ends the loop
        // even if the bomb never opens.
        std::vector<Playthrough::BombTry> tries;
        while (!bomb->Value() && static_cast<int>(tries.size()) < kBombTries) {
            const std::vector<int> row = Playthrough::NextBombTry(tries, kBombSlots, kBombSymbols);
            // A slot that already shows its symbol gets no tap; the others are tapped round until
            // they do.
            for (int slot = 0; slot < kBombSlots; ++slot) {
                while (bomb->Shown()[slot] != row[slot]) game.Tap(fmt::format("C5Bomb/Slot{}", slot));
            }
            game.Tap("C5Bomb/Confirm");
            game.Wait(0.2s);
            // Count0 is the number of symbols in their right place, the same figure RightPlaces
            // gives in the test below; the row that opens the bomb reads 4.
            tries.push_back({row, std::stoi(game.TextOf("C5Bomb/Count0"))});
        }
        return static_cast<int>(tries.size());
    }
    static int Left() { return GameDataManager::M5BombTime(); }

    M5OfficePanel* office = nullptr;
    M5OBombLock* bomb = nullptr;
};

// Needs no game: the solver is played against every code in turn, with RightPlaces giving the
// answers the bomb would show.
TEST(OfficeBombCode, EveryCodeIsFoundFromTheRightPlacesWellWithinTheTries) {
    // With no tries made nothing is ruled out yet, so this is the full list: 5 * 4 * 3 * 2 = 120.
    const std::vector<std::vector<int>> codes = Playthrough::BombCodesLeft({}, kBombSlots, kBombSymbols);
    ASSERT_EQ(codes.size(), 120u) << "four of five signs, none twice";
    int most = 0;
    for (const std::vector<int>& code : codes) {
        std::vector<Playthrough::BombTry> tries;
        // The winning row counts as a try too, since the loop ends only when the last row equals
        // the code. The check on the number comes before a row is added, so a code still unfound
        // after the last allowed try fails here.
        while (tries.empty() || tries.back().row != code) {
            ASSERT_LT(static_cast<int>(tries.size()), kBombTries) << "code " << fmt::format("{}", fmt::join(code, " "));
            const std::vector<int> row = Playthrough::NextBombTry(tries, kBombSlots, kBombSymbols);
            tries.push_back({row, Playthrough::RightPlaces(row, code)});
        }
        most = std::max(most, static_cast<int>(tries.size()));
    }
    // As the worst code takes no more than six rows, the test on the real bomb can also ask for
    // six at most, whatever code was drawn.
    EXPECT_LE(most, 6);
}

TEST_F(OfficeRoom, LinnetsCutSceneEndsWithTheBombArmedAtTwoMinutesAndPlaysOnce) {
    Enter({});
    EXPECT_TRUE(game.IsDone("OpenC5Office")) << "part 2's key, saved by the first showing";
    EXPECT_TRUE(game.IsShown("C5Office/Room/Hover/Woman"));
    EXPECT_FALSE(game.IsShown("C5Office/Room/Bomb")) << "she leaves it where she hung";
    EXPECT_FALSE(game.IsShown("C5Office/Room/BombMirror0"));
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "Linnet's words");
    EXPECT_FALSE(game.IsShown("C5Office/Room/Bomb"));
    ReadOn(game);
    // Between the two talks the bomb appears and the cut scene's key is saved. The scene is
    // therefore over while these words still stand, and only the arming waits for them.
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the words after the flash");
    EXPECT_TRUE(game.IsDone("M5P2StarAnim"));
    EXPECT_TRUE(game.IsShown("C5Office/Room/Bomb") && game.IsShown("C5Office/Room/BombMirror3"));
    EXPECT_FALSE(office->IsArmed()) << "the words after the flash arm it only when they end";
    ReadOn(game);
    game.Wait(0.5s);
    EXPECT_TRUE(office->IsArmed());
    EXPECT_TRUE(game.IsShown("C5Office/Room/Bomb/BombTimes"));
    // The first second is already off the clock here, so the text is one minute and the rest: 119
    // seconds left read "1:59".
    EXPECT_EQ(game.TextOf("C5Office/Room/Bomb/BombTimes/Clock"), fmt::format("1:{:02}", Left() - 60));
    EXPECT_EQ(game.TextOf("C5Bomb/Clock"), game.TextOf("C5Office/Room/Bomb/BombTimes/Clock"));
    EXPECT_GE(Left(), 118);

    // With its key saved the scene is passed over, and the bomb is armed on opening with no words
    // to wait for.
    game.Reload();
    game.Wait(1.5s);
    office = game.Get<M5OfficePanel>("C5Office");  // the reload built the office anew
    EXPECT_FALSE(IsTalking(game));
    EXPECT_FALSE(game.IsShown("C5Office/Room/Hover/Woman"));
    EXPECT_TRUE(game.IsShown("C5Office/Room/Bomb"));
    EXPECT_TRUE(office->IsArmed());
}

// The rows come from the counts on the screen, as the bot plays them; defused, the bomb stops and its letter is read.
TEST_F(OfficeRoom, TheBombFoundFromItsCountsStopsTheClockAndLeavesTheLetterToRead) {
    EnterArmed();
    game.OpenCloseUp("C5Office/BombOpener", 1.2s);
    EXPECT_EQ(game.TextOf("C5Bomb/Tries"), "Tries left: 9");
    EXPECT_LE(FindCode(), 6);
    EXPECT_TRUE(game.IsDone("C5BombLock"));
    EXPECT_EQ(game.TextOf("C5Bomb/Count0"), "4");
    // The code's symbols are indices into the sprites: a 3 in slot 0 means that BombMirror0 shows
    // m_Sprites[3].
    for (int slot = 0; slot < kBombSlots; ++slot) {
        EXPECT_EQ(game.Get<Image>(fmt::format("C5Office/Room/BombMirror{}", slot))->GetSprite(),
                  bomb->m_Sprites[bomb->Code()[slot]])
            << "the office's window " << slot << " shows the code";
    }
    game.Wait(2s);
    EXPECT_FALSE(bomb->IsShown()) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_307"));
    // A countdown still running would lose at least two seconds between this reading and the one
    // after the wait.
    const int left = Left();
    game.Wait(3s);
    EXPECT_EQ(Left(), left);
    EXPECT_FALSE(game.IsShown("C5Office/Room/Bomb/BombTimes"));
    EXPECT_TRUE(game.IsShown("C5Office/Room/Bomb/BombDefused"));
    EXPECT_FALSE(game.IsShown("C5Office/BombOpener"));
    game.Tap("C5Office/DeskQuiet");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_718"))
        << "the desk's second look neither ticks nor repeats the words of the defusing";

    // Reading the letter to its end saves D5_203. From then on the desk answers with 5_719 instead
    // of 5_718, which is checked after a reload to show that it holds.
    game.TapWhenReady("C5Office/Letter");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("C5_NurseLetterPop(Clone)/Back/Words"), LanguageManager::GetText("5_310"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_203"));
    game.Reload();
    game.Wait(1.5s);
    office = game.Get<M5OfficePanel>("C5Office");  // the reload built the office anew
    EXPECT_TRUE(game.IsShown("C5Office/Letter"));
    EXPECT_FALSE(game.IsShown("C5Office/BombOpener"));
    EXPECT_FALSE(office->IsArmed());
    game.Tap("C5Office/DeskQuiet");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_719")) << "read, the letter is no longer said to wait";
}

TEST_F(OfficeRoom, TheCardAfterTheExplosionRetriesWithTwoMinutesOrSkipsForFourGold) {
    // Two seconds on the clock bring the explosion soon, here with the bomb's close-up never
    // opened.
    EnterArmed(2);
    game.WaitUntil([&] { return game.IsShown("C5BombOver"); }, 5s, "the card");
    EXPECT_FALSE(game.CanTap("C5Office/BombOpener")) << "the card keeps the room from being touched";
    EXPECT_EQ(game.TextOf("C5BombOver/Title"), LanguageManager::GetText("5_321"));
    game.TapWhenReady("C5BombOver/Retry");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C5BombOver"));
    EXPECT_TRUE(office->IsArmed());
    EXPECT_GE(Left(), kBombSeconds - 1);

    // The countdown works on the stored time, so lowering it to 1 makes the retried bomb run out
    // almost at once instead of after two minutes.
    GameDataManager::SetM5BombTime(1);
    game.WaitUntil([&] { return game.IsShown("C5BombOver"); }, 5s, "the card");
    game.TapWhenReady("C5BombOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C5BombLock"));
    // Four of five gold are spent. The skip saves the same key as the found code, which is why the
    // letter shows here as well.
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_FALSE(game.IsShown("C5BombOver"));
    EXPECT_TRUE(game.IsShown("C5Office/Letter"));
}

// The walk is the search's, tapped on the arrows; the drawer's key opens the music room's door.
TEST_F(OfficeRoom, TheTrayWalkedOpensTheDrawerOnTheKeyThatOpensTheMusicRoom) {
    // The cabinet does not depend on the bomb, which is armed here and never defused in this test.
    EnterArmed();
    // Without the key the door answers only with words; further down the same door takes the key
    // chosen in the bag.
    game.Tap("C5Office/Door");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_670"));
    game.OpenCloseUp("C5Office/CabinetOpener", 1.2s);
    auto* cabinet = game.Get<M5OCabinetLock>("C5Cabinet");
    // Twenty tiles are the board before the first step, so a changed layout shows up here before a
    // walk is looked for.
    EXPECT_EQ(cabinet->Board().TilesLeft(), 20);
    // The result is empty when no walk is found, so it is checked before the loop looks inside it.
    const auto walk = Rules::Solve(cabinet->Board());
    ASSERT_TRUE(walk);
    // A move is also the index of its arrow in m_Triggers. The pause gives each step time to end
    // before the next tap.
    for (const CabinetWalk::Move move : *walk) {
        game.Tap(cabinet->m_Triggers[move]);
        game.Wait(0.4s);
    }
    EXPECT_TRUE(game.IsDone("C5CabinetLock"));
    game.Wait(2s);
    EXPECT_FALSE(cabinet->IsShown());
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_308"));
    EXPECT_FALSE(game.IsShown("C5Office/Room/Cabinet"));
    EXPECT_TRUE(game.IsShown("C5Office/Room/CabinetOpen"));
    game.TapWhenReady("C5Office/MusicKey");
    game.Wait(1.5s);
    game.TapWhenReady("C5Office/Spanner");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5O_MusicKey"));
    EXPECT_TRUE(game.HasItem("QNW_5XXDM_Wrench"));

    GameBase::Bag()->GetItemId("QNW_5O_MusicKey", false);
    // The tap on the item's own trigger takes the key in hand, and the tap on the door then uses
    // it. The way into the music room is a separate thing, tapped after that.
    game.Tap(GameBase::Bag()->GetItemByName("QNW_5O_MusicKey")->m_Trigger);
    game.TapWhenReady("C5Office/Door");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_5O_MusicKey"));
    game.TapWhenReady("C5Office/ToC5MusicRoom");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C5MusicRoom");
}

}  // namespace
}  // namespace Hollowmere
