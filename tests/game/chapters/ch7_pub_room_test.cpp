// The pub as it ships: its way back to the square, the heads that go each its animal's way once the square's ball
// board is solved, the fruit machine played from its lit arrows, the cellar hatch and its three cellars, the fair's
// pictures rehung by their clocks once the hook is on the nail, the lamp that is for a moment a torch, and the
// puddle that is read the right way up only with the room turned over. The rooms beyond the square are stand-ins.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/box_pushing.h"
#include "game/chapters/ch7/fish_tank.h"
#include "game/chapters/ch7/fruit_machine.h"
#include "game/chapters/ch7/wall_head.h"
#include "game/data/data_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/selection_locks.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C7Pub/Room/";

/// The square as it ships, and bare rooms for the places it leads to.
std::string Square() {
    return R"({"use": "chapters/ch7/part1/square"},
        {"name": "C7Fair", "stretch": true, "MPanelBase": {"m_OperationName": "C7Fair"}},
        {"name": "C7Office", "stretch": true, "MPanelBase": {"m_OperationName": "C7Office"}},
        {"name": "M7CChurch", "stretch": true, "MPanelBase": {"m_OperationName": "M7CChurch"}})";
}

class Pub : public Chapter7Bench {
protected:
    void SetUp() override { Open(); }
    /// The chapter resumed in the pub, the square's opening seen.
    void Open() {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", "C7Pub"},
                                                 {"C7Square", "1"},
                                                 {"OpenC7Square", "1"},
                                                 {"M7SquareCG", "1"},
                                                 {"D7_021", "1"},
                                                 {"D7_101", "1"}});
        game.OpenFixture(R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square", "C7Pub", "C7Fair", "C7Office"]},
            "children": [)" + Square() +
                             R"(, {"use": "chapters/ch7/part1/pub"}, {"use": "chapters/ch7/part1/fish_tank"}]})",
                         7);
        game.Wait(2s);
        ReadOn(game);
    }
    /// Takes what lies at `path` into the bag.
    void Take(const std::string& path, const char* item) {
        game.TapWhenReady(path);
        game.Wait(1.5s);
        EXPECT_TRUE(game.HasItem(item)) << path;
    }
    /// The way the animal of head `head` stands on the ball board's frame, read from where the board shows it.
    int WayOfAnimal(int head) const {
        const auto* board = game.Get<M7SMoveBallLock>("C7BallBoard");
        const Vec2 at = board->m_AnimalImage[head]->GetNode()->AnchoredPosition();
        return static_cast<int>(std::ranges::find(board->m_AnimalPoint, at) - board->m_AnimalPoint.begin());
    }
    void PushHead(int head, int way) {
        const std::string closeUp = fmt::format("C7WallHead{}", head);
        game.OpenCloseUp(fmt::format("{}To{}", kRoom, std::array{"Stag", "Boar", "Fox", "Hare"}[head]));
        ASSERT_TRUE(game.IsShown(closeUp));
        game.DragBy(closeUp + "/Wall", M7KTHeadWallPop::GetMovePoint(way, 120));
        game.Wait(1s);
        ReadOn(game);
        game.CloseCloseUp();
    }
};

TEST_F(Pub, OpensWithItsWordsAndLeadsBackToTheSquareByTheDoorAndTheArrow) {
    EXPECT_EQ(game.CurrentPanel(), "C7Pub");
    EXPECT_TRUE(game.IsDone("D7_102"));
    EXPECT_TRUE(game.IsDone("OpenC7Pub"));
    for (const char* way : {"C7Pub/ToM7Square", "C7Pub/Room/StreetDoor"}) {
        game.TapWhenReady(way);
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), "M7Square") << way;
        game.Get<PanelBase>("C7Pub")->Btn_Open();
        game.Wait(2s);
    }
    Say(std::string(kRoom) + "Bar", "7_223");
    Say(std::string(kRoom) + "Hatch", "7_228");
    EXPECT_FALSE(game.IsShown("C7Cellar"));
}

// Before the ball board is solved the heads will not go. After it, each pushed the way its animal stands on the
// board's frame (one first pushed the wrong way, which the next push mends), the goldfish comes down behind the hare;
// the heads on the wall show their ways, and after a reload the jar stays taken.
TEST_F(Pub, EachHeadPushedItsAnimalsWayOnceTheBallBoardIsSolvedLetsTheGoldfishDown) {
    PushHead(0, WayOfAnimal(0));
    EXPECT_EQ(game.Get<M7KTHeadWallPop>("C7WallHead0")->m_Direction, -1) << "the board is not solved yet";
    EXPECT_EQ(game.Find("C7WallHead0/Plate/Head")->AnchoredPosition(), Vec2(0, 0));

    DataMgr::SaveDo("C7BallBoardLock");
    PushHead(3, (WayOfAnimal(3) + 1) % 4);
    for (int head = 0; head < 4; ++head) {
        EXPECT_FALSE(game.IsDone("C7WallHeads"));
        PushHead(head, WayOfAnimal(head));
        EXPECT_EQ(game.Get<M7KTHeadWallPop>(fmt::format("C7WallHead{}", head))->m_Direction, WayOfAnimal(head));
    }
    EXPECT_TRUE(game.IsDone("C7WallHeads"));
    const char* heads[] = {"Stag", "Boar", "Fox", "Hare"};
    for (int head = 0; head < 4; ++head) {
        EXPECT_EQ(game.Find(fmt::format("{}Heads/{}/Head", kRoom, heads[head]))->AnchoredPosition(),
                  M7KTHeadWallPop::GetMovePoint(WayOfAnimal(head), 8))
            << heads[head];
    }
    ASSERT_TRUE(game.IsShown(std::string(kRoom) + "JarDown/Jar"));
    Take(std::string(kRoom) + "JarDown/Jar", "QNW_7KT_Fish");

    ReloadIn("C7Pub");
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "JarDown/Jar"));
    EXPECT_TRUE(game.HasItem("QNW_7KT_Fish"));
}

// The machine is played from what its glass shows: in each column the one lit arrow. Pushed so, it pays out the blade
// once, and the tray stays empty after a reload.
TEST_F(Pub, TheFruitMachinePushedAsItsLitArrowsShowPaysOutTheBlade) {
    game.OpenCloseUp(std::string(kRoom) + "Machine");
    auto* machine = game.Get<M7KTPasswordLock>("C7FruitMachine");
    for (int column = 0; column < M7KTPasswordLock::kPushes; ++column) {
        int lit = -1;
        for (int way = 0; way < M7KTPasswordLock::kWays; ++way) {
            if (game.IsShown(fmt::format("C7FruitMachine/Arrow{}", 4 * column + way))) {
                EXPECT_EQ(lit, -1) << "one arrow a column";
                lit = way;
            }
        }
        ASSERT_NE(lit, -1) << column;
        game.DragBy("C7FruitMachine/Handle", M7KTHeadWallPop::GetMovePoint(lit, 60));
        game.Wait(0.6s);
    }
    EXPECT_TRUE(game.IsDone("C7FruitMachineLock"));
    EXPECT_EQ(machine->Entered(), machine->m_Key);
    Take("C7FruitMachine/Paid/Blade", "QNW_7KT_Knife");

    ReloadIn("C7Pub");
    game.OpenCloseUp(std::string(kRoom) + "Machine");
    EXPECT_FALSE(game.IsShown("C7FruitMachine/Paid/Blade"));
}

// The hatch takes the cellar key. Each of the three cellars, played by the search from where the potman and the
// barrels stand, gives way to the next behind the curtains; the last leaves the tin, whose bandage is the clue, and
// the town hall key.
TEST_F(Pub, TheCellarKeyOpensTheHatchAndTheThreeCellarsLeaveTheBandageAndTheTownHallKey) {
    game.UseItem("QNW_7KT_CellarKey", std::string(kRoom) + "Hatch");
    EXPECT_TRUE(game.IsDone("UseQNW_7KT_CellarKey"));
    ASSERT_TRUE(game.IsShown("C7Cellar"));
    auto* cellar = game.Get<M7SokobanLock>("C7Cellar");
    const char* arrows[] = {"Up", "Down", "Left", "Right"};
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_EQ(cellar->Level(), stage);
        const auto steps = cellar->Board().Solve();
        ASSERT_TRUE(steps) << stage;
        for (const int step : *steps) {
            game.Tap(fmt::format("C7Cellar/{}", arrows[step]));
            game.Wait(0.35s);
        }
        game.Wait(1.2s);
    }
    EXPECT_TRUE(game.IsDone("C7CellarLock"));
    game.TapWhenReady("C7Cellar/Found/Tin");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7_Bandage"));
    EXPECT_EQ(game.TextOf("C7_BandagePop(Clone)/Note/Words"), LanguageManager::GetText("7_286"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D7_110"));
    game.CloseCloseUp();
    // The clue's close-up takes the cellar's place; the key still lies by the wall.
    game.OpenCloseUp(std::string(kRoom) + "ToCellar");
    Take("C7Cellar/Found/TownHallKey", "QNW_7KT_TownHallKey");

    ReloadIn("C7Pub");
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "ToCellar"));
    game.OpenCloseUp(std::string(kRoom) + "ToCellar");
    EXPECT_TRUE(game.IsShown("C7Cellar/Found/Tin"));
    EXPECT_FALSE(game.IsShown("C7Cellar/Found/TownHallKey"));
}

// The fifth picture waits for the hook on the bare nail. Then the five are swapped into the order of the clocks drawn
// in their corners, read from the pictures as they hang, and the last swings open on the church key.
TEST_F(Pub, TheHookOnTheBareNailLetsThePicturesBeHungByTheirClocksAndTheLastGivesTheChurchKey) {
    Say(std::string(kRoom) + "Nail", "7_227");
    EXPECT_FALSE(game.IsShown("C7PubPictures"));
    game.UseItem("QNW_7S_PictureHook", std::string(kRoom) + "Nail");
    EXPECT_TRUE(game.IsDone("UseQNW_7S_PictureHook"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "PicturesHung"));
    ASSERT_TRUE(game.IsShown("C7PubPictures"));

    auto* pictures = game.Get<ChooseExchangeLock>("C7PubPictures");
    const auto timeOn = [&](int place) {
        const auto shown = std::ranges::find(pictures->m_Sprites, pictures->m_chooseImage[place]->GetSprite());
        return static_cast<int>(shown - pictures->m_Sprites.begin());
    };
    // The row on the pub's wall shows the pictures in the close-up's order.
    const auto expectTheRowAsUpClose = [&](const char* when) {
        for (int place = 0; place < 5; ++place) {
            EXPECT_EQ(game.Get<Image>(fmt::format("{}PicturesHung/Picture{}", kRoom, place))->GetSprite(),
                      pictures->m_Sprites[timeOn(place)])
                << when << ", place " << place;
        }
    };
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "PicturesBare"));
    expectTheRowAsUpClose("shuffled");
    for (int place = 0; place < 5; ++place) {
        if (timeOn(place) == place) continue;
        int from = place + 1;
        while (timeOn(from) != place) ++from;
        game.Tap(fmt::format("C7PubPictures/Place{}", from));
        game.Tap(fmt::format("C7PubPictures/Place{}", place));
        game.Wait(0.3s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7PubPicturesLock"));
    EXPECT_TRUE(game.IsShown("C7PubPictures/Swung"));
    expectTheRowAsUpClose("solved");
    Take("C7PubPictures/Behind/ChurchKey", "QNW_7GC_ChurchKey");

    ReloadIn("C7Pub");
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Leaning"));
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(game.Get<Image>(fmt::format("{}PicturesHung/Picture{}", kRoom, place))->GetSprite(),
                  game.Get<ChooseExchangeLock>("C7PubPictures")->m_Sprites[place])
            << "solved, after a reload, place " << place;
    }
    game.OpenCloseUp(std::string(kRoom) + "ToPictures");
    EXPECT_TRUE(game.IsShown("C7PubPictures/Swung"));
    EXPECT_FALSE(game.IsShown("C7PubPictures/Behind/ChurchKey"));
}

// The goldfish goes into the tank, and the game starts. A fish no smaller than the goldfish ends the run on the
// panel, whose skip, paid, gives the cellar key as the pike would; the tank is done after a reload.
TEST_F(Pub, TheGoldfishStartsTheTankAndItsPanelsSkipGivesTheCellarKey) {
    game.OpenCloseUp(std::string(kRoom) + "Tank");
    ASSERT_TRUE(game.IsShown("C7FishTank"));
    auto* tank = game.Get<M7FishEatFishLock>("C7FishTank");
    EXPECT_FALSE(tank->IsInUse());
    Say("C7FishTank/FishIn", "7_223");
    game.UseItem("QNW_7KT_Fish", "C7FishTank/FishIn");
    EXPECT_TRUE(game.IsDone("UseQNW_7KT_Fish"));
    EXPECT_TRUE(tank->IsInUse());

    // Each template swims at its level's speeds.
    for (int level = 0; level < M7FishEatFishLock::kFishTemplates; ++level) {
        EXPECT_EQ(tank->fishPrefabs[level]->m_Level, level);
        EXPECT_EQ(tank->fishPrefabs[level]->moveSpeedRange,
                  Vec2(Ch7Layouts::kFishSpeeds[level][0], Ch7Layouts::kFishSpeeds[level][1]));
    }
    Node* rival = Clone(tank->fishPrefabs[1]->GetNode(), game.Find("C7FishTank/Play/Tank"));
    rival->Get<Fish>()->moveSpeed = 0;
    rival->SetActive(true);
    rival->SetAnchoredPosition(game.Find("C7FishTank/Play/Tank/Goldfish")->AnchoredPosition());
    game.Wait(3s);
    ASSERT_TRUE(game.IsShown("C7FishTank/C7FishGameOver"));
    EXPECT_TRUE(tank->IsGameOver());
    game.TapWhenReady("C7FishTank/C7FishGameOver/Skip");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7FishTankLock"));
    EXPECT_TRUE(game.HasItem("QNW_7KT_CellarKey"));
    EXPECT_FALSE(game.IsShown("C7FishTank/C7FishGameOver"));

    game.CloseCloseUp();
    ReloadIn("C7Pub");
    game.OpenCloseUp(std::string(kRoom) + "Tank");
    EXPECT_FALSE(game.IsShown("C7FishTank/Play/Tank/Pike"));
    EXPECT_FALSE(game.IsShown("C7FishTank/FishIn"));
}

// For a moment the lamp is a torch over a bandaged hand; the puddle under it is read only with the room turned over.
TEST_F(Pub, TheLampIsForAMomentATorchAndThePuddleIsReadTurnedOver) {
    const auto* lamp = game.Get<OperationTransformation>(std::string(kRoom) + "Lamp");
    game.WaitUntil([lamp] { return lamp->IsTransformed(); }, 20s, "the torch");
    game.Tap(std::string(kRoom) + "Lamp");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C7_PubLamp"));
    EXPECT_TRUE(game.IsDone("D7_108"));

    game.Tap(std::string(kRoom) + "Puddle");
    game.Wait(0.3s);
    EXPECT_NE(game.TopText(), LanguageManager::GetText("7_236"));
    ASSERT_TRUE(TurnOver("C7Pub"));
    Say(std::string(kRoom) + "Puddle", "7_236");
}

}  // namespace
}  // namespace Hollowmere
