// The corridor as it ships: the doors to the form room and, with its key, the science room; the low photo raised to
// the pencil line over its digits; the fuse box opened with its key, given its fuse and its circuit joined; and the
// lit card reader that lets the key card into the office. The rooms beyond are stand-ins.

#include <fmt/core.h>

#include "game/chapters/ch5/circuit.h"
#include "game/chapters/ch5/layouts.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch5Layouts;

class Corridor : public Chapter5Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch5/part1/corridor"},
            {"name": "C5Yard", "stretch": true, "MPanelBase": {"m_OperationName": "C5Yard"}},
            {"name": "C5FormRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C5FormRoom"}},
            {"name": "C5ScienceRoom", "stretch": true, "MPanelBase": {"m_OperationName": "C5ScienceRoom"}},
            {"name": "C5Office", "stretch": true, "MPanelBase": {"m_OperationName": "C5Office"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    void Walk(const std::string& door, const char* room) {
        game.TapWhenReady("C5Corridor/" + door);
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), room);
        game.Get<PanelBase>("C5Corridor")->Btn_Open();
        game.Wait(2s);
    }
};

TEST_F(Corridor, OpensWithItsWordsAndItsDoorsLeadOnTheScienceRoomsOnceItsKeyIsUsed) {
    EXPECT_EQ(game.CurrentPanel(), "C5Corridor");
    EXPECT_TRUE(game.IsDone("D5_103"));
    Walk("ToC5FormRoom", "C5FormRoom");
    game.TapWhenReady("C5Corridor/ToC5Yard");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C5Yard");
    game.Get<PanelBase>("C5Corridor")->Btn_Open();
    game.Wait(2s);

    EXPECT_FALSE(game.IsShown("C5Corridor/ToC5ScienceRoom"));
    Say("C5Corridor/ScienceDoor", "5_259");
    game.UseItem("QNW_5C_ScienceKey", "C5Corridor/ScienceDoor");
    EXPECT_TRUE(game.IsDone("UseQNW_5C_ScienceKey"));
    EXPECT_FALSE(game.HasItem("QNW_5C_ScienceKey"));
    Walk("ToC5ScienceRoom", "C5ScienceRoom");
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5Corridor/ToC5ScienceRoom"));
    EXPECT_FALSE(game.Find("C5Corridor/ScienceDoor")->IsActive());
}

// The photo rests 45 below the opening's middle and the pencil line asks for 45 above: let go short of it or past it,
// the photo slides back; at it, the digits are bared, here and in the room, and stay so.
TEST_F(Corridor, ThePhotoRaisedToThePencilLineBaresTheDigitsThatOpenThePhone) {
    game.OpenCloseUp("C5Corridor/PhotoFrame", 1.2s);
    ASSERT_TRUE(game.IsShown("C5PhotoFrame"));
    const Node* photo = game.Find("C5PhotoFrame/Window/Photo");
    EXPECT_FLOAT_EQ(photo->AnchoredPosition().y, -45);
    Say("C5PhotoFrame/PencilLine", "5_224");
    for (const float up : {60.f, 200.f}) {
        game.DragBy(photo, {0, up});
        game.Wait(0.6s);
        EXPECT_FLOAT_EQ(photo->AnchoredPosition().y, -45) << up;
        EXPECT_FALSE(game.IsDone("C5PhotoFrame")) << up;
    }
    game.DragBy(photo, {0, 90});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C5PhotoFrame"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_225"));
    EXPECT_TRUE(game.IsShown("C5PhotoFrame/PhotoUp"));
    Say("C5PhotoFrame/Digits", "5_225");
    EXPECT_NE(LanguageManager::GetText("5_225").find(Layouts::kPhonePassword), std::string::npos);
    PopMgr::Instance().ClosePop();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C5Corridor/PhotoFrame/PencilDigits"));
    EXPECT_FALSE(game.IsShown("C5Corridor/PhotoFrame/LowPhoto"));

    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5Corridor/PhotoFrame/RaisedPhoto"));
    game.OpenCloseUp("C5Corridor/PhotoFrame", 1.2s);
    EXPECT_TRUE(game.IsShown("C5PhotoFrame/Digits"));
    EXPECT_FALSE(game.IsShown("C5PhotoFrame/Window/Photo"));
}

// The stopped clock's time is the phone's password: the clock and the digits behind the photo give it, the words on
// the way in do not, in any language.
TEST_F(Corridor, TheWordsOnTheWayInLeaveTheClocksTimeToTheClock) {
    const ChatDataInfo* words = GameDataManager::ConfigChatData().GetChatDataInfoById("D5_103");
    ASSERT_TRUE(words);
    for (const std::string& id : words->ChatIDS) {
        const ChatText* line = GameDataManager::ConfigChatText().GetChatTextById(id);
        ASSERT_TRUE(line) << id;
        for (const std::string* text : {&line->En, &line->Ch, &line->Ja, &line->Ch_TW}) {
            EXPECT_EQ(text->find("11:09"), std::string::npos) << *text;
            EXPECT_EQ(text->find(Layouts::kPhonePassword), std::string::npos) << *text;
        }
    }
    Say("C5Corridor/Clock", "5_231");
}

// The fuse waits for the glass door's key; the circuit, once the fuse is in, is played as the bot plays it, by the
// search's moves from the board the scene lays out, which is the plan's.
TEST_F(Corridor, TheFuseBoxKeyAndFuseLetTheCircuitBePlayedAndJoinedItLightsTheReaderThatTakesTheCard) {
    game.UseItem("QNW_5C_Fuse", "C5Corridor/FuseBoxShut");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_638"));
    EXPECT_FALSE(game.IsDone("UseQNW_5C_Fuse"));
    GameBase::Bag()->CancelUnSelect();
    Say("C5Corridor/OfficeDoor", "5_229");
    game.UseItem("QNW_5C_FuseKey", "C5Corridor/FuseBoxShut");
    EXPECT_TRUE(game.IsShown("C5Corridor/FuseBoxOpen"));
    EXPECT_FALSE(game.IsShown("C5Corridor/Circuit"));
    GameBase::Bag()->CancelUnSelect();
    Say("C5Corridor/FuseSlot", "5_637");
    game.UseItem("QNW_5C_Fuse", "C5Corridor/FuseSlot");
    EXPECT_TRUE(game.IsDone("UseQNW_5C_Fuse"));
    EXPECT_TRUE(game.IsShown("C5Corridor/FuseIn"));
    EXPECT_FALSE(game.IsShown("C5Corridor/Joined")) << "the board's pieces lie apart";

    game.OpenCloseUp("C5Corridor/Circuit", 1.2s);
    auto* lock = game.Get<M5C3KlotskiLock>("C5FuseBox");
    CircuitBoard plan{Layouts::kCircuitWidth, Layouts::kCircuitHeight, {}, {}};
    for (const auto& piece : Layouts::kCircuit) plan.pieces.push_back({piece.x, piece.y, piece.moveType, piece.sides});
    plan.turnable.assign(Layouts::kCircuitTurnable.begin(), Layouts::kCircuitTurnable.end());
    EXPECT_EQ(lock->Board(), plan);
    const auto moves = Rules::Search(lock->Board());
    ASSERT_TRUE(moves);
    constexpr Vec2 kSwipes[] = {{0, 30}, {0, -30}, {-30, 0}, {30, 0}};
    for (const CircuitBoard::Move& move : *moves) {
        if (move.way == CircuitBoard::kTurn) {
            game.Tap(fmt::format("C5FuseBox/Piece{}/Turn", move.piece));
        } else {
            game.DragBy(fmt::format("C5FuseBox/Piece{}", move.piece), kSwipes[move.way], 1);
        }
        game.Wait(0.6s);
    }
    for (int piece = 0; piece < 10; ++piece) {
        const CircuitPiece at = lock->Board().pieces[piece];
        EXPECT_EQ(game.Find(fmt::format("C5FuseBox/Piece{}", piece))->AnchoredPosition(),
                  game.Find(fmt::format("C5FuseBox/Cell{}", at.x + 4 * at.y))->AnchoredPosition())
            << "piece " << piece << " stands on its cell";
    }
    EXPECT_TRUE(game.IsDone("C5CircuitLock"));
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C5FuseBox")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_640"));
    EXPECT_TRUE(game.IsShown("C5Corridor/ReaderLit"));
    EXPECT_FALSE(game.IsShown("C5Corridor/CardReader"));
    EXPECT_TRUE(game.IsShown("C5Corridor/Joined")) << "the fuse box shows its circuit joined";

    // There is no way back from the office: the reader waits until her phone is taken and its password found.
    Say("C5Corridor/ReaderLit/Reader", "5_716");
    game.UseItem("QNW_5C2_KeyCard", "C5Corridor/ReaderLit/Reader");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_716"));
    GameDataManager::SaveDoMissionData("GetQNW_5C_Phone");
    game.UseItem("QNW_5C2_KeyCard", "C5Corridor/ReaderLit/Reader");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_717"));
    EXPECT_FALSE(game.IsDone("UseQNW_5C2_KeyCard"));
    EXPECT_EQ(game.CurrentPanel(), "C5Corridor");
    GameDataManager::SaveDoMissionData("C5PhotoFrame");
    GameBase::Bag()->CancelUnSelect();
    Say("C5Corridor/ReaderLit/Reader", "5_230");
    game.UseItem("QNW_5C2_KeyCard", "C5Corridor/ReaderLit/Reader");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the office door's words");
    ReadOn(game);
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("D5_111"));
    EXPECT_TRUE(game.IsDone("UseQNW_5C2_KeyCard"));
    EXPECT_EQ(game.CurrentPanel(), "C5Office");
    game.Reload();
    game.Wait(1.5s);
    game.Get<PanelBase>("C5Corridor")->Btn_Open();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C5Corridor/ToC5Office"));
    EXPECT_FALSE(game.IsShown("C5Corridor/OfficeDoor"));
    EXPECT_TRUE(game.IsShown("C5Corridor/FuseIn"));
    Walk("ToC5Office", "C5Office");
}

}  // namespace
}  // namespace Hollowmere
