// The nursery as it ships, with the living room and her bedroom stand-ins: its first words and its ways out, the side
// door that takes her bedroom's key, Tumble woken on the window seat, who lets the room be turned over and says so the
// first time, the quilt, whose board is repeated on the bed and whose pocket gives the teaspoon, the pattern pieces,
// whose three figures open the cutting table's drawer on her bedroom's key, and the rocking horse under the bed,
// reached only with the room turned over, whose saddle bag gives the marble.

#include <fmt/core.h>

#include "game/chapters/ch6/drag_fit.h"
#include "game/chapters/ch6/jigsaw_sudoku.h"
#include "game/chapters/ch6/piece_tour.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/turned_look.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

class Nursery : public Chapter6Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch6/part1/nursery"},
            {"name": "C6LivingRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C6LivingRoom"},
             "children": [{"use": "common/exit", "with": {"to": "C6Bedroom"}}]},
            {"name": "C6MasterBedroom", "stretch": true, "MPanelBase": {"m_OperationName": "C6MasterBedroom"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << path;
    }
    const MPanelBase* Room() const { return game.Get<MPanelBase>("C6Bedroom"); }
    void TurnOver() {
        game.TapWhenReady("C6Bedroom/TurnOver");
        game.Wait(3s);
    }
    /// The solved lock has closed itself and said so, and opened the holder in the room on its find, which a reload
    /// keeps open and empty.
    void TakeFind(const std::string& closeUp, const char* said, const std::string& holder, const std::string& find,
                  const char* item) {
        EXPECT_FALSE(game.IsShown(closeUp)) << "it closes itself";
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(said));
        ASSERT_TRUE(game.IsShown("C6Bedroom/" + holder));
        game.TapWhenReady("C6Bedroom/" + find);
        game.Wait(1s);
        EXPECT_TRUE(game.HasItem(item));

        game.Reload();
        game.Wait(1.5s);
        EXPECT_TRUE(game.IsShown("C6Bedroom/" + holder));
        EXPECT_FALSE(game.IsShown("C6Bedroom/" + find));
    }
    /// The rug in the bed's shadow, or, turned over, the rug lit; either way up the quilt's numbers on the bed, each
    /// reading the right way up on its square or tab.
    bool ShowsLook(bool turned) const {
        bool shown = game.IsShown("C6Bedroom/Room/RugLit") == turned;
        for (const std::string number : {"Cell0", "Cell40", "Cell80", "Number0", "Number8"}) {
            const std::string path = "C6Bedroom/Room/Main/" + number + "/Text";
            shown &= game.IsShown(path) && game.Find(path)->WorldScale().y > 0;
            EXPECT_NEAR(game.Find(path)->CanvasPosition().y, game.Find(path)->Parent()->CanvasPosition().y, 0.01f)
                << path << " stays on its square";
        }
        return shown && game.IsShown("C6Bedroom/Room/UnderShade") != turned;
    }
    bool ShowsUprightLook() const { return ShowsLook(false); }
    bool ShowsTurnedLook() const { return ShowsLook(true); }
    void WakeTumble() {
        game.TapWhenReady("C6Bedroom/Tumble");
        game.WaitUntil([&] { return IsTalking(game); }, 5s, "Tumble waking");
        ReadOn(game);
        game.Wait(0.5s);
    }
};

TEST_F(Nursery, OpensWithItsWordsAndItsSideDoorTakesHerBedroomsKey) {
    EXPECT_EQ(game.CurrentPanel(), "C6Bedroom");
    EXPECT_TRUE(game.IsDone("D6_103"));
    Say("C6Bedroom/Bed", "6_230");
    Say("C6Bedroom/WindowSeat", "6_232");
    Say("C6Bedroom/SideDoor", "6_272");
    EXPECT_FALSE(game.IsShown("C6Bedroom/ToC6MasterBedroom"));

    game.UseItem("QNW_6B_BedroomKey", "C6Bedroom/SideDoor", 2.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_6B_BedroomKey"));
    EXPECT_FALSE(game.HasItem("QNW_6B_BedroomKey"));
    EXPECT_EQ(game.CurrentPanel(), "C6MasterBedroom") << "the door opens on her bedroom";

    game.Reload();
    game.Wait(1.5s);
    EXPECT_FALSE(game.Find("C6Bedroom/Room/SideDoor")->IsActive());
    EXPECT_TRUE(game.Find("C6Bedroom/Room/ToC6MasterBedroom")->IsActive());
}

// The room is dim until the generator runs, and then lit whenever it is entered.
TEST_F(Nursery, TheWayBackLeadsToTheLivingRoomAndThePendantLampIsAlightOnceTheHouseHasPower) {
    EXPECT_FALSE(game.IsShown("C6Bedroom/Room/Lit"));
    game.TapWhenReady("C6Bedroom/ToC6LivingRoom");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6LivingRoom");

    DataMgr::SaveDo("C6RegulatorLock");
    game.TapWhenReady("C6LivingRoom/ToC6Bedroom");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6Bedroom");
    EXPECT_TRUE(game.IsShown("C6Bedroom/Room/Lit"));
}

// The turn-over button waits for Tumble; woken, she leaves the window seat, and the first turn is answered once.
TEST_F(Nursery, TumbleWokenComesAlongAndTheFirstRoomTurnedOverIsAnswered) {
    EXPECT_FALSE(game.IsShown("C6Bedroom/TurnOver"));
    WakeTumble();
    EXPECT_TRUE(game.IsDone("GetQnWChild"));
    EXPECT_TRUE(game.IsDone("D6_106"));
    EXPECT_FALSE(game.IsShown("C6Bedroom/Tumble"));
    ASSERT_TRUE(game.IsShown("C6Bedroom/TurnOver"));

    ASSERT_TRUE(ShowsUprightLook());
    const TurnedLook& look = *game.Get<TurnedLook>("C6Bedroom/Room");
    EXPECT_EQ(look.SecondsUntilDue(), Time::kNeverDue) << "a look that is right asks for no frames";
    TurnOver();
    EXPECT_TRUE(Room()->IsHandstand());
    EXPECT_TRUE(ShowsTurnedLook()) << "the quilt's numbers read upright; the rug under the bed comes to light";
    EXPECT_EQ(look.SecondsUntilDue(), Time::kNeverDue);
    game.Find("C6Bedroom/Room/RugLit")->SetActive(false);
    EXPECT_EQ(look.SecondsUntilDue(), 0) << "a look gone wrong is mended in the next frame";
    game.Step();
    EXPECT_TRUE(ShowsTurnedLook());
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the first turn's words");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_107"));
    TurnOver();
    EXPECT_FALSE(Room()->IsHandstand());
    EXPECT_FALSE(IsTalking(game)) << "said the first time only";
    EXPECT_TRUE(ShowsUprightLook());

    TurnOver();
    game.Reload();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C6Bedroom/Tumble"));
    EXPECT_TRUE(game.IsShown("C6Bedroom/TurnOver"));
    EXPECT_TRUE(Room()->IsHandstand());
    EXPECT_TRUE(ShowsTurnedLook()) << "opened turned over";
}

// The quilt is played as a player would, square by square with the number buttons; the room's quilt shows the same
// board, and the solved quilt's pocket holds the teaspoon, still open after a reload.
TEST_F(Nursery, TheQuiltShowsItsBoardOnTheBedAndSolvedItsPocketGivesTheTeaspoon) {
    game.OpenCloseUp("C6Bedroom/Quilt");
    ASSERT_TRUE(game.IsShown("C6Quilt"));
    auto* lock = game.Get<C6BSudokuLock>("C6Quilt");
    EXPECT_EQ(game.Get<Image>("C6Bedroom/Room/Main/Patches")->GetSprite(), lock->m_BgSprite[lock->KeyIndex()]);
    EXPECT_EQ(game.Get<Image>("C6Quilt/Patches")->GetSprite(), lock->m_BgSprite[lock->KeyIndex()]);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(game.TextOf(fmt::format("C6Bedroom/Room/Main/Number{}/Text", k)), std::to_string(k + 1));

    game.Tap("C6Quilt/Number0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_1017"));

    const JigsawSudoku board = lock->Board();
    EXPECT_FALSE(board.IsSolved());
    int last = -1;
    for (int cell = 0; cell < JigsawSudoku::kCells; ++cell) {
        if (board.cells[cell] != 0) {
            EXPECT_EQ(game.TextOf(fmt::format("C6Bedroom/Room/Main/Cell{}/Text", cell)),
                      std::to_string(board.cells[cell]));
            continue;
        }
        last = cell;
        game.Tap(fmt::format("C6Quilt/Board/Cell{}", cell));
        game.Tap(fmt::format("C6Quilt/Number{}", board.solution[cell] - 1));
        EXPECT_EQ(game.TextOf(fmt::format("C6Bedroom/Room/Main/Cell{}/Text", cell)),
                  std::to_string(board.solution[cell]));
    }
    ASSERT_GE(last, 0);
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C6QuiltLock"));
    TakeFind("C6Quilt", "6_234", "PocketOpen", "Teaspoon", "QNW_6B_Teaspoon");
}

// Each figure's pieces are dragged from the tray onto their places in the window; the sheet rolls on to the next
// outline, and the coat opens the drawer.
TEST_F(Nursery, ThePatternPiecesThreeFiguresOpenTheCuttingTablesDrawerOnHerBedroomsKey) {
    game.OpenCloseUp("C6Bedroom/CuttingTable");
    ASSERT_TRUE(game.IsShown("C6PatternPieces"));
    const auto* lock = game.Get<C6BTangramLock>("C6PatternPieces");
    const std::array<int, 3> pieces{5, 4, 6};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(lock->Stage(), stage);
        EXPECT_FLOAT_EQ(game.Find("C6PatternPieces/Window/Sheet")->LocalPosition().y, 208.0f * stage);
        ASSERT_EQ(static_cast<int>(lock->GetTangramForIndex(stage).size()), pieces[stage]);
        for (int piece = 0; piece < pieces[stage]; ++piece) {
            const std::string path = fmt::format("C6PatternPieces/Stage{}/Piece{}", stage, piece);
            const DragFitPiece* fit = game.Get<DragFitPiece>(path);
            EXPECT_FALSE(fit->ChargeCorrect()) << "it waits in the tray";
            game.DragBy(path, fit->KeyPos() - game.Find(path)->AnchoredPosition(), 8);
            game.Wait(0.1s);
            EXPECT_TRUE(fit->ChargeCorrect()) << path;
        }
        game.Wait(stage < 2 ? 2.5s : 2s);
    }
    EXPECT_TRUE(game.IsDone("C6PatternPiecesLock"));
    TakeFind("C6PatternPieces", "6_235", "DrawerOpen", "BedroomKey", "QNW_6B_BedroomKey");
}

// A thin piece is held by its grip, a finger's width around it, off its drawn pixels too; the coat's small pieces
// count within 16 of their places, the other figures' within 10.
TEST_F(Nursery, ThinPatternPiecesAreHeldBesideTheirEdgesAndTheCoatsPiecesCountWithinSixteen) {
    game.OpenCloseUp("C6Bedroom/CuttingTable");
    for (const char* thin : {"Stage0/Piece2", "Stage0/Piece0"}) {
        Node* piece = game.Find(std::string("C6PatternPieces/") + thin);
        const Vec2 before = piece->AnchoredPosition();
        const Rect drawn = piece->LocalRect();
        game.Press(piece->LocalToCanvas(drawn.Center() + Vec2(0, drawn.Size().y / 2 + 5)));
        game.MoveBy(Vec2(-40, 0), 6);
        game.Release();
        game.Wait(0.1s);
        EXPECT_GT(std::abs(piece->AnchoredPosition().x - before.x), 20) << thin << " held beside its edge";
    }
    struct Case {
        const char* piece;
        Vec2 off;
        bool isPlaced;
    };
    for (const Case& c : {Case{"Stage0/Piece1", {10, -10}, true}, Case{"Stage0/Piece1", {11, 0}, false},
                          Case{"Stage1/Piece2", {0, 11}, false}, Case{"Stage2/Piece0", {16, -16}, true},
                          Case{"Stage2/Piece3", {-16, 16}, true}, Case{"Stage2/Piece5", {17, 0}, false},
                          Case{"Stage2/Piece1", {0, -17}, false}}) {
        auto* fit = game.Get<DragFitPiece>(std::string("C6PatternPieces/") + c.piece);
        fit->SetPosition(fit->KeyPos() + c.off);
        EXPECT_EQ(fit->ChargeCorrect(), c.isPlaced) << c.piece << " " << c.off.x << ", " << c.off.y;
    }
}

// Upright the rug cannot be reached; turned over, the horse walks the rug from the start drawn, and the last new tile
// opens the saddle bag on the marble.
TEST_F(Nursery, TheRockingHorseIsReachedOnlyTurnedOverAndItsWalkOpensTheSaddleBagOnTheMarble) {
    game.TapWhenReady("C6Bedroom/Rug");
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsShown("C6RockingHorse"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("217"));

    WakeTumble();
    TurnOver();
    ReadOn(game);
    game.OpenCloseUp("C6Bedroom/Rug");
    ASSERT_TRUE(game.IsShown("C6RockingHorse"));
    const auto* lock = game.Get<C6BChessLock>("C6RockingHorse");
    EXPECT_EQ(game.Find("C6RockingHorse/Board/Horse")->LocalPosition(),
              game.Find(fmt::format("C6RockingHorse/Board/Tile{}", lock->ChooseIndex()))->LocalPosition());
    const auto walk = lock->Board().Solve();
    ASSERT_TRUE(walk);
    for (const int tile : *walk) {
        EXPECT_FALSE(game.IsDone("C6RockingHorseLock"));
        game.Tap(fmt::format("C6RockingHorse/Board/Tile{}", tile));
        game.Wait(0.4s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6RockingHorseLock"));
    TakeFind("C6RockingHorse", "6_236", "SaddleBag", "Marble", "QNW_6B_Marble");
}

}  // namespace
}  // namespace Hollowmere
