// The clerk's office as it ships: its way back to the square, the typescript whose red letters are read, the deed
// box turned to their word for the frame key, the notebook from the drawer rubbed with the charcoal to show the
// square's paving as it stands, and the black window read only with the room turned over. The rooms beyond the
// square are stand-ins.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/figure_rotation.h"
#include "game/chapters/ch7/notebook.h"
#include "game/chapters/ch7/paving.h"
#include "game/chapters/ch7/prints.h"
#include "game/data/data_mgr.h"
#include "game/framework/locks/wheel_locks.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C7Office/Room/";

/// The square as it ships, bare rooms for the other places it leads to, and the office.
std::string Rooms() {
    return R"({"use": "chapters/ch7/part1/square"},
        {"name": "C7Pub", "stretch": true, "MPanelBase": {"m_OperationName": "C7Pub"},
         "children": [{"name": "HeadsDone", "OperationItem": {"m_OperationName": "C7WallHeads"}}]},
        {"name": "C7Fair", "stretch": true, "MPanelBase": {"m_OperationName": "C7Fair"}},
        {"name": "M7CChurch", "stretch": true, "MPanelBase": {"m_OperationName": "M7CChurch"}},
        {"use": "chapters/ch7/part1/office"},
        {"use": "chapters/ch7/part1/prints"})";
}

class ClerksOffice : public Chapter7Bench {
protected:
    void SetUp() override { ResumeIn("C7Office", Rooms(), R"(, "_M7ConcealedLockLock": "C7Paving")"); }
    void Reload() { ReloadIn("C7Office"); }
    /// Opens the notebook from the bag.
    void ReadNotebook() {
        game.Tap(GameBase::Bag()->GetItemByName("QNW_7GC_Notebook")->m_Trigger);
        game.Wait(1.5s);
    }
};

TEST_F(ClerksOffice, OpensWithItsWordsAndLeadsBackToTheSquareByTheDoorAndTheArrow) {
    EXPECT_EQ(game.CurrentPanel(), "C7Office");
    EXPECT_TRUE(game.IsDone("D7_104"));
    EXPECT_TRUE(game.IsDone("OpenC7Office"));
    ExpectWaysToTheSquare("C7Office", {"C7Office/ToM7Square", "C7Office/Room/StreetDoor"});
    Say(std::string(kRoom) + "Desk", "7_264");
    Say(std::string(kRoom) + "Frame", "7_268");
    Say(std::string(kRoom) + "Seal", "7_266");
}

// The word is read off the typescript, whose red letters the remark spells out; each wheel is tapped round until it
// shows its letter of that word, read from the wheel itself. The lid lifts on the frame key, which stays taken after
// a reload, the box still open.
TEST_F(ClerksOffice, TheDeedBoxTurnedToTheTypescriptsRedLettersGivesTheFrameKey) {
    Say(std::string(kRoom) + "Typescript", "7_226");
    game.OpenCloseUp(std::string(kRoom) + "DeedBox");
    ASSERT_TRUE(game.IsShown("C7DeedBox"));
    const auto* box = game.Get<LockEnglishDifferentBase>("C7DeedBox");
    const auto letterOn = [&](int wheel) { return box->m_text[wheel]->GetText(); };
    EXPECT_EQ(fmt::format("{}{}{}{}{}{}", letterOn(0), letterOn(1), letterOn(2), letterOn(3), letterOn(4), letterOn(5)),
              "BOSYNA");
    const std::string word = "MINUTE";
    for (int wheel = 0; wheel < Count(word); ++wheel) {
        for (int turn = 0; turn < 6 && letterOn(wheel) != word.substr(wheel, 1); ++turn) {
            EXPECT_FALSE(game.IsDone("C7DeedBoxLock"));
            game.Tap(fmt::format("C7DeedBox/Wheels/Wheel{}", wheel));
            game.Wait(0.2s);
        }
        EXPECT_EQ(letterOn(wheel), word.substr(wheel, 1)) << wheel;
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7DeedBoxLock"));
    game.TapWhenReady("C7DeedBox/Open/FrameKey");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7GC_FrameKey"));

    game.CloseCloseUp();
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "DeedBox/Opened"));
    game.OpenCloseUp(std::string(kRoom) + "DeedBox");
    EXPECT_FALSE(game.IsShown("C7DeedBox/Open/FrameKey"));
}

// The notebook from the drawer shows a blank page. The charcoal rubbed over it brings up nine pictures, the paving's
// answer as the square's lock holds it, so the page read tile by tile solves the paving; after a reload the page is
// still rubbed.
TEST_F(ClerksOffice, TheNotebooksPageRubbedWithTheCharcoalShowsThePavingsPattern) {
    game.TapWhenReady(std::string(kRoom) + "Notebook");
    game.Wait(1.5s);
    ASSERT_TRUE(game.HasItem("QNW_7GC_Notebook"));
    ReadNotebook();
    const std::string page = "QNW_7GC_Notebook(Clone)";
    ASSERT_TRUE(game.IsShown(page));
    const auto* notebook = game.Get<C7GCNotebookPop>(page);
    EXPECT_EQ(notebook->m_ContentTrans->Size().x, 0) << "blank before the charcoal";

    game.UseItem("QNW_7MFW_CharcoalSticks", page + "/Charcoal");
    EXPECT_TRUE(game.IsDone("UseQNW_7MFW_CharcoalSticks"));
    EXPECT_EQ(notebook->m_ContentTrans->Size().x, C7GCNotebookPop::kRubbedWidth);
    const auto* paving = game.Get<M7SConcealedLock>("C7Paving");
    ASSERT_EQ(Count(notebook->m_KeyImage), Count(paving->m_Key));
    for (int tile = 0; tile < Count(paving->m_Key); ++tile) {
        EXPECT_EQ(notebook->m_KeyImage[tile]->GetSprite(), notebook->m_KeySprite[paving->m_Key[tile]]) << tile;
    }
    game.CloseCloseUp();

    Reload();
    ReadNotebook();
    ASSERT_TRUE(game.IsShown(page));
    EXPECT_EQ(game.Get<C7GCNotebookPop>(page)->m_ContentTrans->Size().x, C7GCNotebookPop::kRubbedWidth);
    EXPECT_FALSE(game.IsShown(page + "/Charcoal"));
}

// The seal waits for its handle. Fitted, its rings are turned from the gems as they lie, each ring by its own arrows,
// until every gem sits on its colour; the drawer opens on the fair's programme, which is read there, and after a
// reload the seal stays done with its drawer open.
TEST_F(ClerksOffice, TheSealWithItsHandleTurnedUntilEveryGemSitsOnItsColourOpensOnTheProgramme) {
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "ToSeal"));
    game.UseItem("QNW_7GF_SealHandle", std::string(kRoom) + "Seal");
    EXPECT_TRUE(game.IsDone("UseQNW_7GF_SealHandle"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "SealHandle"));
    ASSERT_TRUE(game.IsShown("C7Seal"));

    auto* seal = game.Get<M7FigureRotateLock>("C7Seal");
    EXPECT_FALSE(seal->Board().IsSolved());
    const auto turns = seal->Board().Solve();
    ASSERT_TRUE(turns);
    const char* arrows[] = {"Cw0", "Cw1", "Cw2", "Cw3", "Ccw0", "Ccw1", "Ccw2", "Ccw3"};
    for (const int turn : *turns) {
        game.Tap(fmt::format("C7Seal/{}", arrows[turn]));
        game.Wait(0.25s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7SealLock"));
    ASSERT_TRUE(game.IsShown("C7Seal/Programme"));
    EXPECT_EQ(game.TextOf("C7Seal/Programme/Paper/Words"), LanguageManager::GetText("7_229"));
    Say("C7Seal/Programme/Paper", "7_229");

    game.CloseCloseUp();
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "SealHandle"));
    game.OpenCloseUp(std::string(kRoom) + "ToSeal");
    EXPECT_TRUE(game.IsShown("C7Seal/Programme"));
}

// The frame key opens the prints, which can only be looked at until the soapstone is rubbed on. Then each set of
// differences is ringed where the prints show them, on whichever print has the thing, read from the prints as they
// are laid; after the third set the photograph lies on the ledge, and read it is the clue. After a reload the frame
// stays open on the photograph.
TEST_F(ClerksOffice, TheFrameKeyAndTheSoapstoneLetThePrintsDifferencesBeRingedForThePhotograph) {
    game.UseItem("QNW_7GC_FrameKey", std::string(kRoom) + "Frame");
    EXPECT_TRUE(game.IsDone("UseQNW_7GC_FrameKey"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "FrameOpen"));
    ASSERT_TRUE(game.IsShown("C7Prints"));
    auto* prints = game.Get<M7DifferencesLock>("C7Prints");
    Say("C7Prints/Soapstone", "7_267");
    game.UseItem("QNW_7ZT_StonePiece", "C7Prints/Soapstone");
    EXPECT_TRUE(game.IsDone("UseQNW_7ZT_StonePiece"));

    for (int stage = 0; stage < M7DifferencesLock::kStages; ++stage) {
        ASSERT_EQ(prints->Stage(), stage);
        for (const int spot : prints->StageSpots(stage)) {
            const Image* left = prints->m_LeftDImage[spot];
            const Image* shown = left->GetNode()->IsActive() ? left : prints->m_RightDImage[spot];
            ASSERT_TRUE(shown->GetNode()->IsActive()) << "spot " << spot << " shows on one print";
            game.Tap(shown->GetNode()->CanvasPosition());
            game.Wait(0.7s);
        }
        game.Wait(2.2s);
    }
    EXPECT_TRUE(game.IsDone("C7PrintsLock"));
    game.TapWhenReady("C7Prints/Found/Photograph");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7_Photograph"));
    EXPECT_EQ(game.TextOf("C7_PhotographPop(Clone)/Note/Words"), LanguageManager::GetText("7_288"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D7_111"));
    game.CloseCloseUp();

    Reload();
    game.OpenCloseUp(std::string(kRoom) + "ToPrints");
    EXPECT_TRUE(game.IsShown("C7Prints/Found/Photograph"));
    EXPECT_FALSE(game.IsShown("C7Prints/Soapstone"));
}

// The black window is read only with the room turned over.
TEST_F(ClerksOffice, TheWindowIsReadTurnedOver) {
    game.Tap(std::string(kRoom) + "Window");
    game.Wait(0.3s);
    EXPECT_NE(game.TopText(), LanguageManager::GetText("7_274"));
    ASSERT_TRUE(TurnOver("C7Office"));
    Say(std::string(kRoom) + "Window", "7_274");
}

}  // namespace
}  // namespace Hollowmere
