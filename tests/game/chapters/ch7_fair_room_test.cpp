// The fair as it ships: its way back to the square; the mask stall swapped into the order of its price cards for the
// charcoal; the lantern frame pressed back to the plate's colours, which lights the sweethearts' board, whose three
// honeycombs give the seal's handle; the balloon stall's slot, which takes the blade and lets the balloons be popped
// as the board counts them for the soapstone; the balloon that is for a moment a yellow sleeve; and the puddle that is
// read the right way up only with the fair turned over. The square is a stand-in.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/balloons.h"
#include "game/chapters/ch7/box_swap.h"
#include "game/chapters/ch7/colour_cells.h"
#include "game/chapters/ch7/sweethearts.h"
#include "game/data/data_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C7Fair/Room/";

/// Where a picture shown on `image` stands in `sprites`, as a player tells the pictures apart.
int Shown(const Image* image, const std::vector<SpriteRef>& sprites) {
    return static_cast<int>(std::ranges::find(sprites, image->GetSprite()) - sprites.begin());
}

class Fair : public Chapter7Bench {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission7", {{"C7Square", "1"}, {"OpenC7Square", "1"}});
        OpenRooms(R"({"name": "M7Square", "stretch": true, "MPanelBase": {"m_OperationName": "C7Square"}},
            {"use": "chapters/ch7/part1/fair"}, {"use": "chapters/ch7/part1/balloons"})");
        game.Wait(1.5s);
        game.Get<PanelBase>("C7Fair")->Btn_Open();
        game.Wait(2s);
        ReadOn(game);
    }
    /// The lamps' colours as the close-up shows them, a button's ring or not.
    std::vector<int> LampColours(const std::string& copy) const {
        const auto* frame = game.Get<M7GFChangeColorLock>("C7LanternFrame");
        std::vector<int> colours;
        for (int cell = 0; cell < Ch7Layouts::kLanternCells; ++cell) {
            const Image* lamp = game.Get<Image>(fmt::format("{}{}", copy, cell));
            const bool isButton = Has(Ch7Layouts::kLanternButtonCells, cell);
            colours.push_back(Shown(lamp, isButton ? frame->m_ColorButtonSprite : frame->m_ColorSprite));
        }
        return colours;
    }
    /// The stall with the blade in its slot, offered at `where`, its own balloons kept out of the way.
    M7GFBalloonHitLock* OpenTheStall(const Testing::Target& where = std::string(kRoom) + "Slot") {
        game.UseItem("QNW_7KT_Knife", where);
        auto* stall = game.Get<M7GFBalloonHitLock>("C7Balloons");
        for (const Ref<M7GFBalloon>& balloon : std::vector(stall->Balloons())) balloon->BombOver(false);
        stall->spawnTimer = 1000;
        return stall;
    }
    /// A balloon of that colour set still on the blade.
    M7GFBalloon* SendOntoTheBlade(M7GFBalloonHitLock& stall, int kind, bool isBomb = false) {
        stall.spawnTimer = 1000;
        stall.CrateBallon(false);
        M7GFBalloon* balloon = stall.Balloons().back();
        balloon->m_Type = kind;
        balloon->moveSpeed = 0;
        balloon->m_IsBomb = isBomb;
        balloon->m_BombCore->SetActive(isBomb);
        // Slid first, for a blade not yet slid lets a bomb by; and just slid, for a blade at rest cuts nothing.
        game.DragBy("C7Balloons/Play/Knife", {12, 0});
        balloon->GetNode()->SetAnchoredPosition(game.Find("C7Balloons/Play/Knife")->AnchoredPosition());
        return balloon;
    }
    void LightTheBoard() {
        game.OpenCloseUp(std::string(kRoom) + "Frame");
        auto* frame = game.Get<M7GFChangeColorLock>("C7LanternFrame");
        LanternBoard board = frame->Board();
        board.colours = LampColours("C7LanternFrame/Lamp");
        std::vector<int> presses = *Rules::Search(board);
        if (presses.empty()) presses = {0, 0};  // a scramble may come back to the pattern: only a press opens it
        for (const int button : presses) {
            game.Tap(fmt::format("C7LanternFrame/Button{}", button));
            game.Wait(0.7s);
            EXPECT_EQ(LampColours(std::string(kRoom) + "FrameLamps/Lamp"), LampColours("C7LanternFrame/Lamp"));
        }
        game.Wait(1.5s);
        ReadOn(game);
        game.CloseCloseUp();
    }
};

TEST_F(Fair, OpensWithItsWordsAndLeadsBackToTheSquare) {
    EXPECT_EQ(game.CurrentPanel(), "C7Fair");
    EXPECT_TRUE(game.IsDone("D7_103"));
    EXPECT_TRUE(game.IsDone("OpenC7Fair"));
    Say(std::string(kRoom) + "BoardRemark", "7_257");
    Say(std::string(kRoom) + "Slot", "7_239");
    EXPECT_FALSE(game.IsShown("C7Sweethearts"));
    EXPECT_FALSE(game.IsShown("C7Balloons"));
    game.TapWhenReady("C7Fair/ToM7Square");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M7Square");
}

// The masks are hung as the cards over the places ask, read from the faces the cards show, which the stall's cards
// in the room show too; the till then gives the charcoal, once.
TEST_F(Fair, TheMasksHungUnderTheirCardsSpringTheTillOnTheCharcoal) {
    game.OpenCloseUp(std::string(kRoom) + "MaskStall");
    auto* stall = game.Get<M7GFBoxLock>("C7MaskStall");
    const int places = Count(stall->m_MaskImage);
    ASSERT_EQ(places, Ch7Layouts::kMaskStallMasks);
    for (int place = 0; place < places; ++place) {
        EXPECT_EQ(game.Get<Image>(fmt::format("{}Cards/Card{}", kRoom, place))->GetSprite(),
                  stall->m_TipsImage[place]->GetSprite())
            << place;
    }
    const auto maskOn = [&](int place) { return Shown(stall->m_MaskImage[place], stall->m_MaskSprite); };
    for (int place = 0; place < places; ++place) {
        const int wanted = Shown(stall->m_TipsImage[place], stall->m_TipsSprite);
        if (maskOn(place) == wanted) continue;
        int from = place + 1;
        while (maskOn(from) != wanted) ++from;
        game.Tap(fmt::format("C7MaskStall/Place{}", from));
        game.Tap(fmt::format("C7MaskStall/Place{}", place));
        game.Wait(0.2s);
        for (int each = 0; each < places; ++each) {
            EXPECT_EQ(game.Get<Image>(fmt::format("{}Masks/Mask{}", kRoom, each))->GetSprite(),
                      stall->m_MaskImage[each]->GetSprite())
                << "the stall in the room hangs its masks as the close-up does";
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7MaskStallLock"));
    game.TapWhenReady("C7MaskStall/TillOpen/Charcoal");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7MFW_CharcoalSticks"));

    ReloadIn("C7Fair");
    game.OpenCloseUp(std::string(kRoom) + "MaskStall");
    EXPECT_TRUE(game.IsShown("C7MaskStall/TillOpen"));
    EXPECT_FALSE(game.IsShown("C7MaskStall/TillOpen/Charcoal"));
}

// The frame, pressed back to the plate's colours with the room's lamps following, lights the sweethearts' board; its
// three honeycombs, each swiped the searched way, open the drawer on the seal's handle, and stay shut after a reload.
TEST_F(Fair, TheLanternsPutRightLightTheSweetheartsWhoseThreeHoneycombsGiveTheHandle) {
    LightTheBoard();
    EXPECT_TRUE(game.IsDone("C7LanternFrameLock"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BoardLit"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "BoardDark"));

    game.OpenCloseUp(std::string(kRoom) + "ToSweethearts");
    ASSERT_TRUE(game.IsShown("C7Sweethearts"));
    auto* hearts = game.Get<M7HexagonLock>("C7Sweethearts");
    constexpr std::array kSwipes{Vec2(0, 90), Vec2(90, 90), Vec2(90, -90), Vec2(0, -90), Vec2(-90, -90), Vec2(-90, 90)};
    for (int stage = 0; stage < M7HexagonLock::kStages; ++stage) {
        ASSERT_EQ(hearts->Stage(), stage);
        const auto swipes = Rules::Search(hearts->Board());
        ASSERT_TRUE(swipes) << stage;
        for (const int direction : *swipes) {
            game.DragBy("C7Sweethearts/Board", kSwipes[direction]);
            game.Wait(0.45s);
            for (int heart = 0; heart < Count(hearts->m_MyKey); ++heart) {
                EXPECT_EQ(game.Find(fmt::format("{}Honey/Heart{}", kRoom, heart))->AnchoredPosition(),
                          game.Find(fmt::format("C7Sweethearts/Heart{}", heart))->AnchoredPosition());
            }
        }
        game.Wait(1.2s);
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C7SweetheartsLock"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Honey/Shut")) << "the room's board shuts with the close-up";
    game.TapWhenReady("C7Sweethearts/DrawerOpen/Handle");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7GF_SealHandle"));

    game.CloseCloseUp();
    ReloadIn("C7Fair");
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BoardLit"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Honey/Shut"));
    game.OpenCloseUp(std::string(kRoom) + "ToSweethearts");
    EXPECT_TRUE(game.IsShown("C7Sweethearts/Shut"));
    EXPECT_FALSE(game.IsShown("C7Sweethearts/DrawerOpen/Handle"));
}

// The stall takes the blade wherever it is tapped with it, and opens, its board counting 3, 4 and 2. Each balloon the
// blade meets pops by its own pop's last frame and is counted; the last drops the soapstone, which stays taken after a
// reload.
TEST_F(Fair, TheBladeInItsSlotLetsTheBalloonsBePoppedAsTheBoardCountsForTheSoapstone) {
    // On the stall's left, under its board, well clear of the slot at the rail's right end.
    const Rect whole = game.Find(std::string(kRoom) + "ToBalloons")->CanvasBounds();
    const Vec2 middle{whole.min.x + whole.Size().x / 4, whole.Center().y};
    M7GFBalloonHitLock* stall = OpenTheStall(middle);
    EXPECT_TRUE(game.IsDone("UseQNW_7KT_Knife"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BladeIn"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Slot")) << "the stall opens now, and says no more";
    ASSERT_TRUE(game.IsShown("C7Balloons"));
    EXPECT_TRUE(stall->IsKnifeInUse());
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is out of the blade's way while it plays";
    for (int kind = 0; kind < M7GFBalloonHitLock::kKinds; ++kind) {
        EXPECT_EQ(game.TextOf(fmt::format("C7Balloons/Count{}", kind)),
                  std::to_string(Ch7Layouts::kBalloonCounts[kind]));
    }
    for (int kind = 0; kind < M7GFBalloonHitLock::kKinds; ++kind) {
        for (int left = Ch7Layouts::kBalloonCounts[kind]; left > 0; --left) {
            SendOntoTheBlade(*stall, kind);
            game.Wait(0.6s);
            EXPECT_EQ(game.TextOf(fmt::format("C7Balloons/Count{}", kind)), std::to_string(left - 1));
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7BalloonLock"));
    EXPECT_TRUE(game.IsShown("Window_Common")) << "the HUD and the bag come back for the soapstone";
    EXPECT_FALSE(game.IsShown("C7Balloons/Prize"));
    game.TapWhenReady("C7Balloons/Won/Soapstone");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7ZT_StonePiece"));

    game.CloseCloseUp();
    ReloadIn("C7Fair");
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BladeIn"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Slot"));
    game.OpenCloseUp(std::string(kRoom) + "ToBalloons");
    EXPECT_FALSE(game.IsShown("C7Balloons/Won/Soapstone"));
}

// A run that a bomb has ended stays over when the stall is closed and opened again: behind the panel nothing comes in
// or pops until its restart, which starts the counts again.
TEST_F(Fair, ARunEndedOnABombStaysOverBehindItsPanelWhenTheStallIsOpenedAgain) {
    M7GFBalloonHitLock* stall = OpenTheStall();
    SendOntoTheBlade(*stall, 0, true);
    game.Wait(4s);
    ASSERT_TRUE(game.IsShown("C7Balloons/C7BalloonGameOver"));

    game.CloseCloseUp();
    game.OpenCloseUp(std::string(kRoom) + "ToBalloons");
    EXPECT_TRUE(game.IsShown("C7Balloons/C7BalloonGameOver"));
    game.Wait(5s);
    EXPECT_TRUE(stall->Balloons().empty()) << "nothing comes in behind the panel";
    EXPECT_FALSE(stall->IsBalloonAnim());
    game.TapWhenReady("C7Balloons/C7BalloonGameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C7Balloons/C7BalloonGameOver"));
    EXPECT_TRUE(stall->IsBalloonAnim());
    EXPECT_FALSE(game.IsDone("C7BalloonLock"));
}

// For a moment the yellow balloon is a sleeve, waving; the puddle before the stalls is read only turned over.
TEST_F(Fair, TheBalloonIsForAMomentASleeveAndThePuddleIsReadTurnedOver) {
    const auto* balloon = game.Get<OperationTransformation>(std::string(kRoom) + "Balloon");
    game.WaitUntil([balloon] { return balloon->IsTransformed(); }, 20s, "the sleeve");
    game.Tap(std::string(kRoom) + "Balloon");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C7_Balloon"));
    EXPECT_TRUE(game.IsDone("D7_109"));

    game.Tap(std::string(kRoom) + "Puddle");
    game.Wait(0.3s);
    EXPECT_NE(game.TopText(), LanguageManager::GetText("7_263"));
    DataMgr::SaveDo("GetQnWChild");
    game.Get<PanelBase>("M7Square")->Btn_Open();
    game.Wait(2s);
    game.Get<PanelBase>("C7Fair")->Btn_Open();
    game.Wait(2s);
    game.TapWhenReady("C7Fair/TurnOver");
    game.Wait(3s);
    ReadOn(game);
    ASSERT_TRUE(MPanelBase::Current()->IsHandstand());
    Say(std::string(kRoom) + "Puddle", "7_263");
}

}  // namespace
}  // namespace Hollowmere
