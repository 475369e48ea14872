// The square as it ships, under the chapter's root, with bare rooms behind its doors: the opening cut scene, Tumble
// on the carousel, who turns the square over to show the night, the three doors that the fair's ticket, the town
// hall's key and the church key open, and the lantern that is for a moment the bus's lit window.

#include <array>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/camera.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/paving.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

// Plays the shipped square from a prepared save, with bare rooms standing behind its doors. Open
// writes the save, builds the chapter and lets it settle; a test then taps, drags time forward and
// reads the result from saved keys, shown nodes, the bag and the top line of text. Puzzles are
// solved from what the running game shows or holds, not from fixed answers, so a different deal
// still passes. Most tests end with Reload, to check that the solved state comes back from the
// save and that taken items do not.
constexpr char kSquare[] = "M7Square";

class Square : public Chapter7Bench {
protected:
    // The shared fixtures are left out, since the square and its rooms are built by Open.
    Square() : Chapter7Bench({.withFixtures = false}) {}

    /// Opens the chapter on the square with these keys saved; past the cut scene unless "M7SquareCG" is among them.
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        // Makes the chapter resume on the square.
        keys.emplace_back("ExitPanelName7", kSquare);
        // Looks for the key's presence, not its value: the cut scene test passes M7SquareCG as
        // "0", which counts as present here, so nothing is added and the cut scene still plays.
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M7SquareCG"; })) {
            // The cut scene and the two talks that follow it are marked together; with the first
            // alone, the talks could still stand in the way of a test's taps.
            keys.insert(keys.end(), {{"M7SquareCG", "1"}, {"D7_021", "1"}, {"D7_101", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission7", keys);
        // The pub carries a node for C7WallHeads so that the ball board test can check that key
        // stays unset. The church's node is M7CChurch while its operation name is C7Church;
        // CurrentPanel is compared with the node's name.
        game.OpenFixture(
            R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square", "C7Pub", "C7Fair", "C7Office"]}, "children": [
            {"use": "chapters/ch7/part1/square"},
            {"name": "C7Pub", "MPanelBase": {"m_OperationName": "C7Pub"},
             "children": [{"name": "HeadsDone", "OperationItem": {"m_OperationName": "C7WallHeads"}}]},
            {"name": "C7Fair", "MPanelBase": {"m_OperationName": "C7Fair"}},
            {"name": "C7Office", "MPanelBase": {"m_OperationName": "C7Office"}},
            {"name": "M7CChurch", "MPanelBase": {"m_OperationName": "C7Church"}}]})",
            7);
        game.Wait(1.5s);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kSquare, path); }
    const MPanelBase* Room() const { return game.Get<MPanelBase>(kSquare); }
};

TEST_F(Square, TheCutScenePlaysOverTheSquareThenItsWordsAndTheCaseNoteFollowTheFadeBack) {
    Open({{"M7SquareCG", "0"}});
    EXPECT_TRUE(game.IsShown("SquareOpening"));
    EXPECT_TRUE(game.IsDone("OpenC7Square")) << "where the part's hints begin";
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "P7op");
    EXPECT_EQ(game.TextOf("SquareOpening/Caption0/Words"), LanguageManager::GetText("7_280"));

    // The waits add up, counting the 1.5 seconds in Open: the slap is checked at about 5.5
    // seconds, the bus and linnet at 11.5, the binding at 15.5, the tidy square at 23.5 and the
    // end at 28.5. Changing one wait moves all the checks after it.
    game.Wait(4s);
    EXPECT_TRUE(game.IsShown("SquareOpening/slap")) << "the lantern catches";
    game.Wait(6s);
    EXPECT_TRUE(game.IsShown("SquareOpening/bus"));
    EXPECT_TRUE(game.IsShown("SquareOpening/linnet"));
    game.Wait(4s);
    EXPECT_TRUE(game.IsShown("SquareOpening/binding"));
    EXPECT_EQ(game.TextOf("SquareOpening/Caption3/Words"), LanguageManager::GetText("7_283"));
    game.Wait(8s);
    EXPECT_TRUE(game.IsShown("SquareOpening/tidy")) << "the square as he wrote it up";
    EXPECT_FALSE(game.IsShown("SquareOpening/bus"));
    // The key is still unset while the last picture is up, so the scene counts as seen when it has
    // ended, not when it starts.
    EXPECT_FALSE(game.IsDone("M7SquareCG"));
    game.Wait(5s);
    EXPECT_FALSE(game.IsShown("SquareOpening"));
    EXPECT_TRUE(game.IsDone("M7SquareCG"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P7_1");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_021"));
    // Reading D7_021 to its end is what lets D7_101 follow and be marked.
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D7_101")) << "the recorder's note goes on from the first words";

    Reload();
    EXPECT_FALSE(game.IsShown("SquareOpening")) << "it plays once";
}

// Woken, Tumble turns the square over at once: the night stands the right way up along the foot, and she says so
// the first time only.
TEST_F(Square, TumbleWokenTurnsTheSquareOverOnTheNightAsItWas) {
    Open();
    const std::string night = fmt::format("{}/Room/Then", kSquare);
    EXPECT_FALSE(game.IsShown(night)) << "upright, the night would hang upside down in the sky";
    EXPECT_FALSE(game.IsShown(fmt::format("{}/TurnOver", kSquare)));
    game.TapWhenReady(fmt::format("{}/Tumble", kSquare));
    // Waits for the talk itself instead of a fixed time, as ReadOn needs words on screen to read.
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "Tumble waking");
    ReadOn(game);
    game.Wait(3s);
    // A second reading: the first covers Tumble's waking, and the three seconds let the room turn
    // and bring up the words for the first turn.
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("GetQnWChild"));
    EXPECT_TRUE(game.IsDone("D7_105"));
    EXPECT_TRUE(Room()->IsHandstand());
    // The turn is a y scale of -1 on Room, so what is drawn upside down inside it stands upright
    // while the square is turned over.
    EXPECT_FLOAT_EQ(game.Find(fmt::format("{}/Room", kSquare))->Scale().y, -1);
    EXPECT_TRUE(game.IsDone("D7_106")) << "the first room turned over";
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Tumble", kSquare)));
    EXPECT_TRUE(game.IsShown(night));
    ASSERT_TRUE(game.IsShown(fmt::format("{}/TurnOver", kSquare)));
    Say(In("Night"), "7_222");

    // The same control turns the room back; nothing is said this time, though D7_106 was spoken at
    // the first turn.
    game.TapWhenReady(fmt::format("{}/TurnOver", kSquare));
    game.Wait(3s);
    EXPECT_FALSE(Room()->IsHandstand());
    EXPECT_FALSE(game.IsShown(night));
    EXPECT_FALSE(IsTalking(game)) << "said the first time only";

    Reload();
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Tumble", kSquare)));
    EXPECT_TRUE(game.IsShown(fmt::format("{}/TurnOver", kSquare)));
}

// Each door says what it waits for, takes its item, and leads on; a reload keeps it open.
TEST_F(Square, TheGateTheTownHallAndTheChurchTakeTheirItemsAndLeadOn) {
    struct Case {
        const char* door;
        const char* refusal;
        const char* item;
        const char* key;
        const char* exit;
        const char* room;
    };
    // The church is last on purpose of the final check: D7_112 is read after the loop, from the
    // state its case leaves. Its key is OpenC7Church, not one built from the item's name as for
    // the other two doors.
    for (const Case& c :
         {Case{"FairGate", "7_258", "QNW_7S_FairTicket", "UseQNW_7S_FairTicket", "ToC7Fair", "C7Fair"},
          Case{"TownHallDoor", "7_213", "QNW_7KT_TownHallKey", "UseQNW_7KT_TownHallKey", "ToC7Office", "C7Office"},
          Case{"ChurchDoor", "7_214", "QNW_7GC_ChurchKey", "OpenC7Church", "ToM7CChurch", "M7CChurch"}}) {
        SCOPED_TRACE(c.door);
        Open();
        // Asked before the item is used, because the door is gone once it has been opened.
        Say(In(c.door), c.refusal);
        game.UseItem(c.item, fmt::format("{}/{}", kSquare, c.door), 2.5s);
        ReadOn(game);
        EXPECT_TRUE(game.IsDone(c.key));
        // The door uses the item up.
        EXPECT_FALSE(game.HasItem(c.item));

        Reload();
        EXPECT_FALSE(game.IsShown(fmt::format("{}/{}", kSquare, c.door)));
        // After the reload the chapter may come up in another panel, so the square is opened by
        // its button when it is not the current one.
        if (game.CurrentPanel() != kSquare) game.Get<PanelBase>(kSquare)->Btn_Open();
        game.Wait(2s);
        game.TapWhenReady(fmt::format("{}/{}", kSquare, c.exit));
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), c.room);
    }
    EXPECT_TRUE(game.IsDone("D7_112")) << "the church clock strikes once more than it should";
}

// The horse turned as the corner card asks and caught as it crosses the crosshair prints, with the penny on the print.
TEST_F(Square, TheHorseCaughtInTheMiddleAsTheCardAsksPrintsWithAPennyOnIt) {
    Open();
    game.OpenCloseUp(fmt::format("{}/Camera", kSquare));
    ASSERT_TRUE(game.IsShown("C7Camera"));
    const auto* camera = game.Get<M7TakePicturesLock>("C7Camera");
    // Taps until the horse's turn is the one the card asks for; no tap is made if it already is.
    while (camera->Turn() != camera->WantedTurn()) {
        game.Tap("C7Camera/Turn");
        game.Wait(0.2s);
    }
    // The photo is of the moment of the press: press as the horse stands in the middle.
    const Engine::Node* horse = game.Find("C7Camera/Finder/Horse");
    // Starts from the present position, so the first comparison below has a real earlier value.
    float x = horse->AnchoredPosition().x;
    game.WaitUntil(
        [horse, &x] {
            // exchange stores the new x and hands back the one from the previous check, so x >
            // last means the horse is moving right. From -25 to -18 passes; from 9 back to 5 does
            // not, though 5 is in the window. The window reaches further to the left of the
            // middle, as the horse is still moving that way when the press comes.
            const float last = std::exchange(x, horse->AnchoredPosition().x);
            return x > last && x > -20 && x < 10;
        },
        10s, "the horse in the middle");
    game.Tap("C7Camera/Release");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7CameraLock"));
    EXPECT_FALSE(game.IsShown("C7Camera")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_216"));
    game.TapWhenReady(fmt::format("{}/Coin", kSquare));
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_7S_Coin"));

    Reload();
    // The print stays on the square for good, while the penny, once taken, does not come back.
    EXPECT_TRUE(game.IsShown(fmt::format("{}/CameraPrint", kSquare)));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Coin", kSquare)));
}

// Knocked before the penny, nobody answers; with it in the box, the chalk's rhythm opens the pub.
TEST_F(Square, ThePennyInTheBoxAndTheChalksKnockOpenThePub) {
    // The penny is marked as already found and put straight into the bag, so the camera need not
    // be played first.
    Open({{"GetQNW_7S_Coin", "1"}});
    game.Give("QNW_7S_Coin");
    game.OpenCloseUp(fmt::format("{}/PubDoor", kSquare));
    ASSERT_TRUE(game.IsShown("C7PubDoor"));
    game.Tap("C7PubDoor/Door");
    game.Wait(0.8s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_106"));
    // Tapped with the penny in the bag but not chosen, which must bring the hint and leave the box
    // unpaid.
    game.Tap("C7PubDoor/CoinBox");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_600")) << "the box wants the penny chosen";

    game.UseItem("QNW_7S_Coin", "C7PubDoor/CoinBox");
    EXPECT_TRUE(game.IsDone("UseQNW_7S_Coin"));
    EXPECT_TRUE(game.IsShown("C7PubDoor/CoinIn"));
    EXPECT_FALSE(game.IsShown("C7PubDoor/CoinBox")) << "paid, the box takes no second penny";
    // The pauses come before the taps: a knock at once, the next after 2.5 seconds, the third
    // after another 0.5. The earlier knock made without the coin does not count towards them.
    for (const auto pause : {0.0s, 2.5s, 0.5s}) {
        game.Wait(pause);
        game.Tap("C7PubDoor/Door");
    }
    // Covers both the silence the door needs after the third knock and the closing of the
    // close-up.
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7PubDoor"));
    EXPECT_FALSE(game.IsShown("C7PubDoor"));

    Reload();
    EXPECT_FALSE(game.IsShown(fmt::format("{}/PubDoor", kSquare)));
    EXPECT_FALSE(game.IsShown("C7PubDoor/CoinBox"));
    // IsActive reads the node's own state; the close-up around it is shut after the reload, so
    // IsShown would not do here.
    EXPECT_TRUE(game.Find("C7PubDoor/CoinIn")->IsActive());
    game.TapWhenReady(fmt::format("{}/ToC7Pub", kSquare));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C7Pub");
}

// The shields are painted from this opening's order of the slides; set to them, the lantern throws the night on the
// sheet and the drawer opens on the ticket.
TEST_F(Square, TheSlidesSetAsTheCarouselsShieldsOpenTheBoothsDrawerOnTheTicket) {
    Open();
    game.OpenCloseUp(fmt::format("{}/Booth", kSquare));
    ASSERT_TRUE(game.IsShown("C7MagicLantern"));
    for (int strip = 0; strip < 5; ++strip) {
        // The sprite's name ends in the number of its slide, which is how the shield gives the
        // answer for the window of the same index.
        const std::string shown = game.Get<Image>(fmt::format("{}/Room/Shield{}", kSquare, strip))->GetSprite()->name;
        ASSERT_EQ(shown.substr(0, shown.size() - 1), "magic_lantern/slide") << strip;
        // The last character becomes a count of taps: a name ending in slide3 gives '3' - '0' = 3
        // taps, and slide0 gives none. This relies on the windows starting at slide 0 and moving
        // on by one a tap.
        for (int tap = 0; tap < shown.back() - '0'; ++tap) {
            game.Tap(fmt::format("C7MagicLantern/Window{}", strip));
            game.Wait(0.3s);
        }
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7MagicLanternLock"));
    EXPECT_FALSE(game.IsShown("C7MagicLantern"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_219"));
    game.TapWhenReady(fmt::format("{}/Ticket", kSquare));
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_7S_FairTicket"));

    Reload();
    EXPECT_TRUE(game.IsShown(fmt::format("{}/BoothDrawer", kSquare)));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Ticket", kSquare)));
    game.OpenCloseUp(fmt::format("{}/Booth", kSquare));
    EXPECT_TRUE(game.IsShown("C7MagicLantern/Night")) << "the sheet keeps the night";
}

// The board as it was dealt, pushed by its arrows the way its own search finds, opens and says so.
TEST_F(Square, TheBallBoardPushedIntoThePatternOpens) {
    Open();
    game.OpenCloseUp(fmt::format("{}/BallBoard", kSquare));
    ASSERT_TRUE(game.IsShown("C7BallBoard"));
    const auto* board = game.Get<M7SMoveBallLock>("C7BallBoard");
    const auto pushes = board->Board().Solve();
    // Stops here if the search finds no way, since the result is dereferenced below.
    ASSERT_TRUE(pushes);
    // The order must match the numbers Solve returns: a push of 2 taps Left.
    constexpr std::array<const char*, 4> kArrows{"Up", "Down", "Left", "Right"};
    for (const int push : *pushes) {
        game.Tap(fmt::format("C7BallBoard/{}", kArrows[push]));
        // Gives a push time to finish before the next, because the list is right only if the
        // pushes are played in turn from the dealt board.
        game.Wait(0.5s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7BallBoardLock"));
    EXPECT_FALSE(game.IsShown("C7BallBoard"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_220"));

    Reload();
    EXPECT_TRUE(game.IsShown(fmt::format("{}/BallBoardSolved", kSquare))) << "the square's board shows the pattern";
    EXPECT_FALSE(game.IsDone("C7WallHeads")) << "the heads are the pub's";

    // Opened again, the close-up shows the same: each ball on its place in the pattern, each bar on its hole.
    game.OpenCloseUp(fmt::format("{}/BallBoard", kSquare));
    ASSERT_TRUE(game.IsShown("C7BallBoard"));
    // Looked up anew, as the board found earlier belongs to the scene before the reload.
    const auto* solved = game.Get<M7SMoveBallLock>("C7BallBoard");
    // Comparing whole vectors checks the number of pieces as well as their places.
    std::vector<Vec2> balls, wanted, bars, holes;
    for (int ball = 0; ball < Ch7Layouts::kBalls; ++ball)
        balls.push_back(game.Find(fmt::format("C7BallBoard/Ball{}", ball))->AnchoredPosition());
    for (std::size_t drain = 0; drain < solved->m_ObstacleImage.size(); ++drain)
        bars.push_back(game.Find(fmt::format("C7BallBoard/Drain{}", drain))->AnchoredPosition());
    // Cells are walked in rising order, so the comparison also fixes which ball lies where. If the
    // key had its 1s at cells 4 and 9, Ball0 would have to be on Cell4 and Ball1 on Cell9.
    // Negative entries mark the holes, matched with the drains in the same way.
    for (int cell = 0; cell < Ch7Layouts::kBallCells; ++cell) {
        const Vec2 at = game.Find(fmt::format("C7BallBoard/Cell{}", cell))->AnchoredPosition();
        if (Ch7Layouts::kBallKey[cell] == 1) wanted.push_back(at);
        if (Ch7Layouts::kBallKey[cell] < 0) holes.push_back(at);
    }
    EXPECT_EQ(balls, wanted);
    EXPECT_EQ(bars, holes);
}

// The square's own tiles show the close-up's; swapped into the answer, the middle flagstone lifts on the hook.
TEST_F(Square, ThePavingSwappedIntoItsPatternLiftsAFlagstoneOnThePictureHook) {
    Open();
    game.OpenCloseUp(fmt::format("{}/Paving", kSquare));
    ASSERT_TRUE(game.IsShown("C7Paving"));
    auto* paving = game.Get<M7SConcealedLock>("C7Paving");
    const auto sprite = [&](const std::string& path) { return game.Get<Image>(path)->GetSprite(); };
    // Checked before any swap, so it is the dealt order that the square must show.
    for (int tile = 0; tile < 9; ++tile) {
        EXPECT_EQ(sprite(fmt::format("{}/Room/PavingTiles/Tile{}", kSquare, tile)),
                  sprite(fmt::format("C7Paving/Tile{}", tile)));
    }
    // Settles the tiles from the first to the last, one swap at most for each, and stops once the
    // lock is done so that no tap falls on a closed puzzle.
    for (int tile = 0; tile < 9 && !game.IsDone("C7PavingLock"); ++tile) {
        if (paving->m_MyKey[tile] == paving->m_Key[tile]) continue;
        // Tiles before this one are already right, so the search starts after it. Kinds can
        // repeat, so a tile that already lies right is passed over, or the swap would spoil it.
        // With the key A A B and the tiles B A A, place 0 wants A: place 1 holds one but is right,
        // so place 2 is taken and one swap gives A A B.
        int from = tile + 1;
        while (paving->m_MyKey[from] != paving->m_Key[tile] || paving->m_MyKey[from] == paving->m_Key[from]) ++from;
        game.Tap(fmt::format("C7Paving/Tile{}", tile));
        game.Wait(0.2s);
        game.Tap(fmt::format("C7Paving/Tile{}", from));
        // m_MyKey is read afresh on the next round, so the swap must have gone through by then.
        game.Wait(0.2s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7PavingLock"));
    EXPECT_FALSE(game.IsShown("C7Paving"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_221"));
    game.TapWhenReady(fmt::format("{}/Hook", kSquare));
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_7S_PictureHook"));

    Reload();
    EXPECT_TRUE(game.IsShown(fmt::format("{}/PavingLifted", kSquare)));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Hook", kSquare)));
}

TEST_F(Square, TheLanternIsForAMomentTheBussLitWindow) {
    Open();
    Say(In("Chalk"), "7_207");
    Say(In("Carousel"), "7_209");
    const auto* lantern = game.Get<OperationTransformation>(fmt::format("{}/Lantern", kSquare));
    // The change lasts a moment and its time is not fixed here, so the test watches for it, for up
    // to 20 seconds, and taps at once; a tap on the plain lantern would not be the one under test.
    game.WaitUntil([lantern] { return lantern->IsTransformed(); }, 20s, "the bus's window");
    game.Tap(fmt::format("{}/Lantern", kSquare));
    // Leaves time for the find to play out before its words are read on to D7_107.
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C7_Lantern"));
    EXPECT_TRUE(game.IsDone("D7_107"));
}

}  // namespace
}  // namespace Hollowmere
