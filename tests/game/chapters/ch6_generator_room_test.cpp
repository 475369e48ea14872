// The generator room as it ships, with a bare porch beyond its door: its first words and the generator that is for a
// moment the bus's engine; the flywheel, plug board, lamp panel and regulator, each dead until the one before it is
// done, which light the house; the drip tray's chalk, seen only with the room turned over; and the governor, which
// takes the marble and whose three boards unlatch the cold store on the lemon cake.

#include <fmt/core.h>

#include "game/chapters/ch6/dynamo_wiring.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/light_pairs.h"
#include "game/chapters/ch6/random_dial.h"
#include "game/chapters/ch6/rolling_ball.h"
#include "game/chapters/ch6/sliding_mechanism.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch6Layouts;

constexpr char kRoom[] = "C6GeneratorRoom/Room/";

class GeneratorRoom : public Chapter6Bench {
protected:
    void SetUp() override { Open(); }

    void Open() {
        OpenRooms(R"({"use": "chapters/ch6/part1/generator_room"},
            {"name": "M6DoorFront", "stretch": true, "MPanelBase": {"m_OperationName": "C6DoorFront"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
    void Taps(const std::string& triggers, const std::vector<int>& taps, Seconds each = 0.5s) {
        for (const int trigger : taps) {
            game.Tap(fmt::format("{}{}", triggers, trigger));
            game.Wait(each);
        }
        game.Wait(2s);
    }

    void SolveFlywheel() {
        game.OpenCloseUp(std::string(kRoom) + "Flywheel");
        const auto moves = Rules::Solve(game.Get<C6GMechanical2Lock>("C6Flywheel")->Board());
        ASSERT_TRUE(moves);
        Taps("C6Flywheel/Stop", *moves);
    }
    /// Each plug onto the socket that the stag's head pictures for it, which is the board's live draw.
    void SolvePlugBoard() {
        game.OpenCloseUp(std::string(kRoom) + "PlugBoard");
        const auto* lock = game.Get<C6GDynamoLineLock>("C6PlugBoard");
        for (int plug = 0; plug < 4; ++plug) {
            const std::string path = fmt::format("C6PlugBoard/Plug{}", plug);
            game.DragBy(path, lock->SocketPlace(lock->Key()[plug]) - game.Find(path)->AnchoredPosition(), 8);
            game.Wait(0.3s);
        }
        game.Wait(2s);
    }
    /// Each top lamp, then the bottom one that the chalk on the door joins it to.
    void SolveLampPanel() {
        game.OpenCloseUp(std::string(kRoom) + "LampPanel");
        for (int top = 0; top < 4; ++top) Taps("C6LampPanel/Lamp", {top, 4 + Layouts::kLampPartners[top]}, 0.7s);
    }
    /// From the drawn start to the setting chalked under the drip tray; and, unless told not to, what the house lit
    /// says read to its end.
    void SolveRegulator(bool readOn = true) {
        game.OpenCloseUp(std::string(kRoom) + "Regulator");
        const std::vector<int> start = game.Get<C6GMechanicalLock>("C6Regulator")->m_MyKey;
        std::vector<int> taps;
        for (int dial = 0; dial < 3; ++dial) {
            for (int step = 0; step < (Layouts::kRegulatorKey[dial] - start[dial] + 8) % 8; ++step)
                taps.push_back(dial);
        }
        Taps("C6Regulator/Dial", taps, 0.25s);
        if (!readOn) return;
        game.Wait(4s);
        ReadOn(game);
    }

    std::vector<std::string> ShownPieces(int grid) const {
        std::vector<std::string> shown;
        const std::array<std::size_t, 3> pieces{Layouts::kGovernor0.size(), Layouts::kGovernor1.size(),
                                                Layouts::kGovernor2.size()};
        for (std::size_t piece = 0; piece < pieces[grid]; ++piece) {
            const std::string path = fmt::format("C6Governor/Grid{}Piece{}", grid, piece);
            if (game.Find(path)->IsActiveInTree()) shown.push_back(path);
        }
        if (game.Find(fmt::format("C6Governor/Ball{}", grid))->IsActiveInTree()) shown.push_back("ball");
        return shown;
    }
};

TEST_F(GeneratorRoom, OpensWithItsWordsItsDeadPanelsSaySoAndTheGeneratorIsForAMomentTheBussEngine) {
    EXPECT_EQ(game.CurrentPanel(), "C6GeneratorRoom");
    EXPECT_TRUE(game.IsDone("D6_105"));
    Say(std::string(kRoom) + "DoorChalk", "6_266");
    Say(std::string(kRoom) + "PlugBoardDead", "6_580");
    Say(std::string(kRoom) + "LampPanelDead", "6_581");
    Say(std::string(kRoom) + "RegulatorDead", "6_582");
    Say(std::string(kRoom) + "ColdStoreShut", "6_267");
    for (const char* lock : {"C6PlugBoard", "C6LampPanel", "C6Regulator", "C6Governor"})
        EXPECT_FALSE(game.IsShown(lock)) << lock << " opens only once the step before it is done";

    const auto* generator = game.Get<OperationTransformation>(std::string(kRoom) + "Generator");
    game.WaitUntil([generator] { return generator->IsTransformed(); }, 20s, "the bus's engine");
    game.Tap(std::string(kRoom) + "Generator");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C6_Generator"));
    EXPECT_TRUE(game.IsDone("D6_110"));

    game.TapWhenReady("C6GeneratorRoom/ToC6DoorFront");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M6DoorFront");
}

// The flywheel's cogs home turn the generator over and wake the plug board; the plugs seated as the stag's head shows
// wake the lamp panel; its chalked pairs free the regulator; and the regulator set lights the house, for good.
TEST_F(GeneratorRoom, EachPanelInTurnWakesTheNextAndTheRegulatorSetLightsTheHouse) {
    SolveFlywheel();
    EXPECT_TRUE(game.IsDone("C6FlywheelLock"));
    EXPECT_FALSE(game.IsShown("C6Flywheel")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_584"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Running"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "PlugBoardDead"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "LampPanel"));

    SolvePlugBoard();
    EXPECT_TRUE(game.IsDone("C6PlugBoardLock"));
    EXPECT_FALSE(game.IsShown("C6PlugBoard"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "LampPanelDead"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "PlugBoard/PlugsSeated")) << "the room's board has its plugs home";

    SolveLampPanel();
    EXPECT_TRUE(game.IsDone("C6LampPanelLock"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "LampsLit"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "RegulatorDead"));
    EXPECT_FALSE(game.IsDone("C6HouseLit"));

    SolveRegulator();
    EXPECT_TRUE(game.IsDone("C6RegulatorLock"));
    EXPECT_TRUE(game.IsDone("C6HouseLit"));
    EXPECT_TRUE(game.IsDone("D6_112"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Lit"));

    Reload();
    for (const char* shown : {"Running", "PlugBoard", "PlugBoard/PlugsSeated", "LampPanel", "LampsLit", "Regulator",
                              "Regulator/RegulatorSet", "Lit"})
        EXPECT_TRUE(game.IsShown(std::string(kRoom) + shown)) << shown;
    for (const char* hidden : {"PlugBoardDead", "LampPanelDead", "RegulatorDead"})
        EXPECT_FALSE(game.IsShown(std::string(kRoom) + hidden)) << hidden;
}

// Quit while the house lit is being told, the room tells it again on the next visit, and only until it is read.
TEST_F(GeneratorRoom, TheHouseLitIsToldAgainOnTheNextVisitIfTheGameQuitWhileItWasShowing) {
    SolveFlywheel();
    SolvePlugBoard();
    SolveLampPanel();
    SolveRegulator(false);
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the house lit told");
    EXPECT_TRUE(game.IsDone("C6HouseLit"));
    EXPECT_FALSE(game.IsDone("D6_112"));

    game.Reload();
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the house lit told again");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_112"));
    game.Reload();
    game.Wait(3s);
    EXPECT_FALSE(IsTalking(game)) << "told once it is read";
}

// The regulator's setting is chalked under the drip tray: the tray shows it only with the room turned over. The door's
// chalked pairs, which would read the other way about turned over, are seen only upright.
TEST_F(GeneratorRoom, TheDripTraysChalkIsSeenOnlyWithTheRoomTurnedOverAndTheDoorsOnlyUpright) {
    game.Tap(std::string(kRoom) + "DripTray");
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsShown("C6DripTray"));
    EXPECT_FALSE(game.IsShown("C6GeneratorRoom/TurnOver")) << "no doll yet";

    game.Restart();
    game.PrepareSave("Hollowmere_Mission6", {{"GetQnWChild", "1"}, {"C6GeneratorRoom", "1"}, {"D6_105", "1"}});
    Open();
    for (const char* chalk : {"DoorChalkMarks", "DoorChalk"}) EXPECT_TRUE(game.IsShown(std::string(kRoom) + chalk));
    game.TapWhenReady("C6GeneratorRoom/TurnOver");
    game.Wait(3s);
    ReadOn(game);
    ASSERT_TRUE(MPanelBase::Current()->IsHandstand());
    for (const char* chalk : {"DoorChalkMarks", "DoorChalk"}) EXPECT_FALSE(game.IsShown(std::string(kRoom) + chalk));
    game.OpenCloseUp(std::string(kRoom) + "DripTray");
    EXPECT_TRUE(game.IsShown("C6DripTray/Chalk"));
    EXPECT_TRUE(game.IsDone("TouchC6DripTray"));
}

// The governor wants the marble, then plays its three boards in turn, showing only the pieces of the board in play;
// each board cleared by its search, it unlatches the cold store, whose lemon cake stays taken after a reload.
TEST_F(GeneratorRoom, TheGovernorTakesTheMarbleShowsOneBoardAtATimeAndItsThreeBoardsUnlatchTheColdStore) {
    Say(std::string(kRoom) + "GovernorSlot", "6_261");
    EXPECT_FALSE(game.IsShown("C6Governor"));
    game.UseItem("QNW_6B_Marble", std::string(kRoom) + "GovernorSlot");
    ASSERT_TRUE(game.IsShown("C6Governor")) << "the marble in, the governor opens";
    EXPECT_FALSE(game.HasItem("QNW_6B_Marble"));

    const auto* lock = game.Get<C6GBallLock>("C6Governor");
    for (int grid = 0; grid < 3; ++grid) {
        ASSERT_EQ(lock->Level(), grid);
        for (int other = 0; other < 3; ++other) {
            const auto shown = ShownPieces(other);
            if (other == grid) {
                EXPECT_EQ(shown.size(), lock->Pieces().size() + 1) << "grid " << grid << " and its ball";
            } else {
                EXPECT_EQ(shown, std::vector<std::string>{}) << "grid " << other << " while " << grid << " is played";
            }
        }
        const auto moves = Rules::Solve(lock->Board());
        ASSERT_TRUE(moves) << "grid " << grid;
        for (const int cell : *moves) {
            game.Tap(fmt::format("C6Governor/Cell{}", cell));
            game.WaitUntil([&] { return !lock->IsMoving() || game.IsDone("C6GovernorLock"); }, 20s, "the grid at rest");
            game.Wait(0.1s);
        }
        game.WaitUntil([&] { return lock->Level() > grid || game.IsDone("C6GovernorLock"); }, 10s, "the board cleared");
        game.Wait(1.5s);
    }
    EXPECT_TRUE(game.IsDone("C6GovernorLock"));
    EXPECT_FALSE(game.IsShown("C6Governor"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_269"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "ColdStoreShut"));

    game.TapWhenReady(std::string(kRoom) + "Dessert");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6CF_Dessert"));
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "ColdStoreOpen"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Dessert"));
    game.OpenCloseUp(std::string(kRoom) + "Governor");
    EXPECT_EQ(ShownPieces(0), std::vector<std::string>{}) << "solved, only the last board shows";
    EXPECT_EQ(ShownPieces(2).size(), Layouts::kGovernor2.size() + 1);
}

}  // namespace
}  // namespace Hollowmere
