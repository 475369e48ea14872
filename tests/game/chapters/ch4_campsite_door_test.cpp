// The campsite door's pieces, pulled in a hidden order, and the collapse's door and beams.

#include <algorithm>

#include "game/chapters/ch4/campsite_door.h"
#include "game/chapters/ch4/collapse.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The grid makes five pieces 120 apart, Piece0 at x -240 to Piece4 at 240, and "Piece*" gathers
// them as both triggers and moved parts. A pulled piece goes 80 down, the distance IsOut expects.
// The tweezers start on the very point the lock is given for them.
constexpr char kDoor[] = R"({"name": "Lock", "size": [700, 400], "ComponentSkip": {}, "ComponentReset": {},
    "C4CampsiteDoorLock": { "m_OpreationName": "CampDoor", "m_Triggers": "Piece*", "m_MoveTrans": "Piece*",
        "m_Distance": [0, -80], "m_TweezersTrans": "Tweezers", "m_m_TweezersPoint": [-240, 150] },
    "children": [
      { "name": "Piece", "size": 40, "pos": [-240, 0], "Image": {}, "Button": {}, "grid": { "count": 5, "step": [120, 0] } },
      { "name": "Tweezers", "size": [20, 80], "pos": [-240, 150], "Image": {} } ] })";

class CampsiteDoor : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(kDoor);
        lock = game.Get<C4CampsiteDoorLock>("Lock");
    }

    void Pull(int piece) {
        game.Tap(fmt::format("Lock/Piece{}", piece));
        game.Wait(1.2s);
    }
    // Compared exactly with the place at the end of a pull: piece 3, for one, belongs at (120,
    // -80).
    bool IsOut(int piece) const {
        return game.Find(fmt::format("Lock/Piece{}", piece))->AnchoredPosition() == Vec2(-240 + 120 * piece, -80);
    }
    // Not the opposite of IsOut for the set: a piece halfway, or one piece out of five, makes both
    // answers false for some of them.
    bool AreAllIn() const {
        for (int piece = 0; piece < 5; ++piece) {
            if (game.Find(fmt::format("Lock/Piece{}", piece))->AnchoredPosition() != Vec2(-240 + 120 * piece, 0))
                return false;
        }
        return true;
    }

    C4CampsiteDoorLock* lock = nullptr;
};

TEST_F(CampsiteDoor, PulledInTheHiddenOrderItOpensOnce) {
    // A copy is sorted, so the lock's order stays as dealt. If the sorted text is 01234, each
    // piece occurs once and none is left out.
    std::string order = lock->Order();
    std::ranges::sort(order);
    ASSERT_EQ(order, "01234") << "the order is one of the 120 of the five pieces";
    for (const char piece : lock->Order()) Pull(piece - '0');
    EXPECT_TRUE(game.IsDone("CampDoor"));
    EXPECT_EQ(openings, 1);
    for (int piece = 0; piece < 5; ++piece) EXPECT_TRUE(IsOut(piece)) << piece;
    // The tweezers travel to the pieces during the pulls and must end where they began.
    EXPECT_EQ(game.Find("Lock/Tweezers")->AnchoredPosition(), Vec2(-240, 150));
}

TEST_F(CampsiteDoor, AWrongPullOrASecondPullOfTheSamePiecePutsEveryPieceBack) {
    const std::string order = lock->Order();
    Pull(order[0] - '0');
    EXPECT_TRUE(IsOut(order[0] - '0'));
    // After the first right piece the second is due, so the third is a wrong pull. With 31402 this
    // pulls 3 and then 4, and both go back.
    Pull(order[2] - '0');
    EXPECT_TRUE(AreAllIn());
    EXPECT_EQ(lock->Pulled(), "");
    // Starting over with the first piece is right again; pulling it a second time is not, since
    // the second piece is due by then.
    Pull(order[0] - '0');
    Pull(order[0] - '0');
    EXPECT_TRUE(AreAllIn());
    EXPECT_FALSE(game.IsDone("CampDoor"));
}

TEST_F(CampsiteDoor, AResetMidPullLeavesEveryPieceInAndTheNextPullsCount) {
    const std::string order = lock->Order();
    // Tapped without Pull, whose wait would let the piece land before the reset.
    game.Tap(fmt::format("Lock/Piece{}", order[0] - '0'));
    game.Wait(0.1s);
    UIRoot::Instance().Btn_Reset();
    // Longer than a whole pull, so a landing that had survived the reset would have shown by now.
    game.Wait(1.5s);
    EXPECT_TRUE(AreAllIn()) << "the pull under way does not land its piece";
    EXPECT_FALSE(lock->IsMoving());
    EXPECT_EQ(game.Find("Lock/Tweezers")->AnchoredPosition(), Vec2(-240, 150));
    // The full order is pulled from its beginning. Had the interrupted pull still counted, the
    // first piece here would be a second pull of the same one and put them all back.
    for (const char piece : order) Pull(piece - '0');
    EXPECT_TRUE(game.IsDone("CampDoor"));
}

// A small room with the three close-ups side by side: the rubble with two hotspots, each done when
// its own key is saved, a bare door for it to open, and two beams at heights 50 and -50.
class Collapse : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenRoom(R"("MPanelBase": {})", R"(
            { "name": "Rubble", "size": [600, 400], "C4CollapseDoorPop": { "m_Item": ["Rubble/Stone", "Rubble/Board"],
                "m_Door": "Door" }, "children": [
              { "name": "Stone", "size": 40, "OperationItem": { "m_OperationName": "C4CollapseStone" } },
              { "name": "Board", "size": 40, "OperationItem": { "m_OperationName": "C4CollapseBoard" } } ] },
            { "name": "Door", "size": [600, 400], "BagPopBase": {} },
            { "name": "Beams", "size": [600, 400], "C4CollapseWoodPop": { "m_WoodTrans": "Beams/Beam*" }, "children": [
              { "name": "Beam", "size": [200, 20], "pos": [0, 50], "Image": {}, "grid": { "count": 2, "step": [0, -100] } } ] })");
    }
};

TEST_F(Collapse, TheDoorOpensOnlyOnceEveryHotspotIsDoneAndTheHintCountsTheDoneOnes) {
    const auto* rubble = game.Get<C4CollapseDoorPop>("Rubble");
    // The methods are called on the component itself, without taps, so each state of the two keys
    // can be tried in turn: none done gives no text, one done gives the hint but no door, both
    // done opens it.
    rubble->FaileTipe();
    game.Wait(0.2s);
    EXPECT_EQ(game.TopText(), "");
    DataMgr::SaveDo("C4CollapseStone");
    rubble->FaileTipe();
    game.Wait(0.2s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_907"));
    rubble->OpenDoor();
    game.Wait(1s);
    EXPECT_FALSE(game.Get<BagPopBase>("Door")->IsShown()) << "one hotspot is still to do";
    DataMgr::SaveDo("C4CollapseBoard");
    rubble->OpenDoor();
    game.Wait(1s);
    EXPECT_TRUE(game.Get<BagPopBase>("Door")->IsShown());
}

TEST_F(Collapse, ABeamShakesBackToItsPlaceAndThenTheRemarkShows) {
    Engine::Node* beam = game.Find("Beams/Beam1");
    // Taken before the first shake, since this is the place the beam has to come back to.
    const Vec2 place = beam->AnchoredPosition();
    const auto* beams = game.Get<C4CollapseWoodPop>("Beams");
    beams->ShakeWood(1);
    game.Wait(0.3s);
    // The second shake starts while the first still runs. The beam must return to its first place,
    // not to wherever it was when shaken again, and the remark must wait for the end of the
    // shaking.
    beams->ShakeWood(1);
    game.Wait(0.3s);
    EXPECT_NE(beam->AnchoredPosition(), place);
    EXPECT_EQ(game.TopText(), "");
    game.Wait(1s);
    // Compared exactly, so a beam left even slightly off by the overlapping shakes fails.
    EXPECT_EQ(beam->AnchoredPosition(), place);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_908"));
}

}  // namespace
}  // namespace Hollowmere
