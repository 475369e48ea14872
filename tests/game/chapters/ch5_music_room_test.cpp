// The music room as it ships, under chapter 5's root: the piano played from the hymn book, the safe's dials brought to
// rest and its ticket read, the chime bars struck in the chalked order, the grille's two bolts and the crawl through
// the duct, and the bow on the cello that begins the talk; with stand-ins for the office and room 9.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/chapters/ch5/duct_crawl.h"
#include "game/chapters/ch5/safe.h"
#include "game/data/language_manager.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C5MusicRoom";

class MusicRoom : public Chapter5Bench {
protected:
    void SetUp() override { Enter({}); }

    /// Opens the chapter in the music room, with `keys` in its save, and reads the room's first words.
    void Enter(const GameHarness::Values& keys) {
        GameHarness::Values save = keys;
        save.emplace_back("ExitPanelName5", kRoom);
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission5", save);
        game.OpenFixture(R"({"Mission5": {}, "children": [
            {"use": "chapters/ch5/part2/music_room"}, {"use": "chapters/ch5/part2/duct"},
            {"name": "C5Office", "stretch": true, "MPanelBase": {"m_OperationName": "C5Office"}},
            {"name": "C5_教室", "stretch": true, "MPanelBase": {"m_OperationName": "C5_教室"}}]})",
                         chapter);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    void Play(std::string_view keys) {
        for (const char key : keys) {
            game.Tap(fmt::format("C5Piano/Key{}", key));
            game.Step();
        }
    }
};

TEST_F(MusicRoom, OpensWithItsWordsAndLeadsToTheOfficeAndRoom9) {
    EXPECT_EQ(game.CurrentPanel(), kRoom);
    EXPECT_TRUE(game.IsDone("D5_201"));
    EXPECT_FALSE(game.IsShown("C5MusicRoom/GrilleOpen")) << "the grille is bolted shut";
    for (const char* way : {"C5_教室", "C5Office"}) {
        game.TapWhenReady(fmt::format("{}/To{}", kRoom, way));
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), way);
        game.Get<MPanelBase>(kRoom)->Btn_Open();
        game.Wait(2s);
    }
}

// The keys wait for the book; then its two lines, played, lift the top lid on the brush, which stays taken.
TEST_F(MusicRoom, TheHymnBookOnTheStandLetsItsTuneLiftTheLidOnTheBrush) {
    game.OpenCloseUp("C5MusicRoom/Piano", 1.2s);
    game.Tap("C5Piano/Key4");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_685")) << "nothing on the stand to play from";
    game.UseItem("QNW_5CR_HymnBook", "C5Piano/BookIn");
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("C5Piano/Book"));
    EXPECT_TRUE(game.IsShown("C5MusicRoom/HymnBook")) << "the room shows it on the stand too";
    Play("75");
    Play("420244411");
    game.Wait(6s);
    EXPECT_TRUE(game.IsDone("C5PianoLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_329"));
    game.TapWhenReady("C5Piano/LidOpen/Brush");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5JSA_Brush"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C5MusicRoom/PianoOpen"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5MusicRoom/PianoOpen"));
    EXPECT_TRUE(game.IsShown("C5MusicRoom/HymnBook"));
    EXPECT_FALSE(game.Find("C5Piano/LidOpen/Brush")->IsActive()) << "the brush does not come back";
}

// The dials turned to rest by the buttons, as the search finds them, and the handle pulled: the door opens on the
// envelope, whose ticket is the clue and can be read.
TEST_F(MusicRoom, TheSafeAtRestOpensOnTheRecitalTicketWhichCanBeRead) {
    game.OpenCloseUp("C5MusicRoom/Safe", 1.2s);
    auto* safe = game.Get<M5MRSafetyBoxLock>("C5Safe");
    ASSERT_FALSE(safe->Board().IsSolved());
    const auto presses = Rules::Solve(safe->Board());
    ASSERT_TRUE(presses);
    for (const int button : *presses) {
        game.Tap(safe->m_Triggers[button]);
        game.Wait(0.2s);
    }
    EXPECT_FALSE(game.IsDone("C5SafeLock")) << "the handle opens it";
    game.Tap("C5Safe/Front/Handle");
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("C5SafeLock"));
    EXPECT_TRUE(game.IsDone("C5_RecitalTicket")) << "the clue is found with the safe";
    EXPECT_TRUE(game.IsShown("C5Safe/Inside/Envelope"));
    game.TapWhenReady("C5Safe/Inside/Envelope");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("C5_RecitalTicketPop(Clone)/Envelope/Words"), LanguageManager::GetText("5_333"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_207"));
    game.CloseCloseUp();
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C5MusicRoom/SafeOpen"));
}

// Each bar rings its own note, up the scale from the longest; struck out of order they flash and forget.
TEST_F(MusicRoom, TheChimeBarsInTheChalkedOrderOpenTheTrolleysDrawerOnTheRingFilm) {
    game.OpenCloseUp("C5MusicRoom/ChimeBars", 1.2s);
    Global<Mixer>().TakePlayed();
    for (const int bar : {0, 1, 2, 3, 4}) game.Tap(fmt::format("C5ChimeBars/Bar{}", bar));
    EXPECT_THAT(Global<Mixer>().TakePlayed(), ::testing::ElementsAre("Chime0", "Chime1", "Chime2", "Chime3", "Chime4"));
    game.Wait(2s);
    EXPECT_FALSE(game.IsDone("C5ChimeBarsLock"));
    for (const int bar : {1, 4, 2, 6, 0}) game.TapWhenReady(fmt::format("C5ChimeBars/Bar{}", bar));
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C5ChimeBarsLock"));
    EXPECT_FALSE(game.IsShown("C5ChimeBars")) << "it closes itself";
    game.TapWhenReady("C5MusicRoom/TrolleyOpen/RingFilm");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5BGSA_PatternPaper"));
}

// The spanner takes off both bolts, in either order, and goes with the second; the grille then hangs open, says where
// the duct runs and leads into it, and the crawl held only while the teachers talk reaches the film at its far end.
TEST_F(MusicRoom, BothBoltsOffTheGrilleOpenTheDuctWhoseFarEndHoldsTheNumberFilm) {
    game.UseItem("QNW_5XXDM_Wrench", "C5MusicRoom/BoltRight");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("UseQNW_5XXDM_Wrench"));
    EXPECT_TRUE(game.HasItem("QNW_5XXDM_Wrench")) << "one bolt is still on";
    EXPECT_FALSE(game.IsShown("C5MusicRoom/GrilleOpen"));
    game.UseItem("QNW_5XXDM_Wrench", "C5MusicRoom/BoltLeft");
    ReadOn(game);
    EXPECT_FALSE(game.HasItem("QNW_5XXDM_Wrench"));
    ASSERT_TRUE(game.IsShown("C5MusicRoom/GrilleOpen"));

    game.OpenCloseUp("C5MusicRoom/GrilleOpen", 1.2s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_311"));
    auto* duct = game.Get<M5MRPipelinePop>("C5Duct");
    ASSERT_TRUE(duct->IsShown());
    // Let go while they look up: the card's buttons take the tap, through their words.
    game.Press("C5Duct/Hold");
    game.Step();
    duct->timer = 0;
    game.WaitUntil([&] { return duct->State() == M5MRPipelinePop::GameTypeShowLookUp; }, 5s, "the look-up");
    game.Release();
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsShown("C5Duct/GameOver"));
    EXPECT_EQ(game.TextOf("C5Duct/GameOver/Restart/Label"), LanguageManager::GetText("5_355"));
    game.TapWhenReady("C5Duct/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C5Duct/GameOver"));
    EXPECT_EQ(duct->Progress(), 1) << "back at the grille's end";
    bool pressed = false;
    for (int frame = 0; frame < 60 * 120 && !game.IsDone("C5DuctCrawlLock"); ++frame) {
        const M5MRPipelinePop::GameType state = duct->State();
        if (!pressed && (state == M5MRPipelinePop::GameTypeNone || state == M5MRPipelinePop::GameTypeMove)) {
            game.Press("C5Duct/Hold");
            pressed = true;
        } else if (pressed && state == M5MRPipelinePop::GameTypeShowExclamation) {
            game.Release();
            pressed = false;
        }
        ASSERT_NE(state, M5MRPipelinePop::GameTypeGameOver);
        game.Step();
    }
    if (pressed) game.Release();
    EXPECT_TRUE(game.IsDone("C5DuctCrawlLock"));
    game.Wait(1.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_331"));
    EXPECT_FALSE(duct->IsShown()) << "she comes back with it";
    game.TapWhenReady("C5MusicRoom/DuctFilm/NumberFilm");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_5BGSA_DigitalPaper"));

    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5MusicRoom/GrilleOpen"));
    EXPECT_FALSE(game.IsShown("C5MusicRoom/BoltLeft"));
    EXPECT_FALSE(game.Find("C5MusicRoom/DuctFilm/NumberFilm")->IsActive());
}

// The bow on the cello sounds its note, says its words, and Mina is on the platform: the talk starts, and can be
// begun again from her.
TEST_F(MusicRoom, TheBowOnTheCelloBringsMinaAndBeginsTheTalk) {
    EXPECT_FALSE(game.IsShown("C5MusicRoom/MinaBy/Mina"));
    // Picked from the bag just before, the bow's name would otherwise still be on the top bar as the words begin.
    game.UseItem("QNW_5CR_Bow", "C5MusicRoom/Cello", 0s);
    game.WaitUntil([this] { return game.IsShown("Window_Chat"); }, 5s, "the bow's words");
    EXPECT_EQ(game.TopText(), "");
    EXPECT_FALSE(Stage::Current().HasSelection()) << "given to the cello, the bow is no longer picked in the bag";
    EXPECT_TRUE(game.HasItem("QNW_5CR_Bow")) << "it leaves the bag only once its words are read";
    ReadOn(game);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("D5_204"));
    EXPECT_TRUE(game.IsShown("Window_Negotiate")) << "the talk begins";
    EXPECT_EQ(game.TopText(), "");
    EXPECT_TRUE(game.IsShown("C5MusicRoom/CelloBow"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5MusicRoom/MinaBy/Mina"));
    // Begun again with something in hand, the talk puts it down.
    game.Give("QNW_5CR_HymnBook");
    game.Tap(Window_Bag::FindWindow()->GetItemByName("QNW_5CR_HymnBook")->m_Trigger);
    ASSERT_TRUE(Stage::Current().HasSelection());
    game.TapWhenReady("C5MusicRoom/MinaBy/Mina");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("Window_Negotiate"));
    EXPECT_FALSE(Stage::Current().HasSelection());
}

}  // namespace
}  // namespace Hollowmere
