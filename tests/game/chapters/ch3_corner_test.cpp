// The corner of Harbour Road as it ships, with bare rooms for where it leads: Bram and his negotiation, the waste box,
// the barbecue, the police box and the road block, and the two ways out.

#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch3/barbecue_lock.h"
#include "game/chapters/ch3/street.h"
#include "game/chapters/ch3/waste_box.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/phone_lock.h"
#include "game/framework/locks/sliding_locks.h"
#include "game/framework/pop_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr float kCell = 64;  ///< the road block's

class CornerRooms : public testing::Test {
protected:
    void SetUp() override {
        // Both saves are written before the fixture opens, because the chapter reads them to
        // choose its starting room and state. `ExitPanelName3` is what makes it start on the
        // corner.
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission3",
                         {{"ExitPanelName3", "C3Street"}, {"M3StreetCG", "1"}, {"D3_101", "1"}, {"C3Street", "1"}});
        // The station and the drive are empty panels. The tests only need them to become the
        // current panel when the corner is left.
        game.OpenFixture(R"({"MissionBase": {"m_P1Panel": ["C3Street", "C3Station", "C3Drive"]}, "children": [
            {"use": "chapters/ch3/part1/street"}, {"name": "C3Station", "MPanelBase": {}},
            {"name": "C3Drive", "MPanelBase": {}}]})",
                         3);
        game.Wait(1.5s);
        // If the chapter starts in another room, setup stops here and `street` stays null.
        ASSERT_EQ(game.CurrentPanel(), "C3Street");
        street = game.Get<QNWC3Street>("C3Street");
    }
    // Runs after every test of this fixture, so an error logged at any point fails the test even
    // if its own checks pass.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    /// Slides the corner so that x of its drawing, 0 to 2272, is in the middle of the screen.
    void Look(float x) {
        // 1136 is half of the drawing's width of 2272. `Look(800)` puts the corner at 336, while
        // `Look(335)` would give 801 and is held at 568. For x below 568 or above 1704 the spot is
        // therefore in view but off the middle.
        game.Find("C3Street/View/Corner")->SetAnchoredPosition({std::clamp(1136 - x, -568.f, 568.f), 0});
        game.Wait(0.1s);
    }
    void Select(const char* item) {
        Window_Bag& bag = *GameBase::Bag();
        // A failed assertion leaves only this helper, and the calling test goes on. The message
        // names the item, so the failures that follow can be traced to it.
        ASSERT_TRUE(bag.GetItemByName(item)) << item << " is not in the bag";
        game.TapWhenReady(bag.GetItemByName(item)->m_Trigger);
    }
    void Give(const char* item) {
        GameBase::Bag()->GetItemId(item, false);
        Select(item);
    }
    void Open(const char* opener, float x) {
        // The corner must be slid first, because the tap needs its target on the screen.
        Look(x);
        game.Tap(fmt::format("Corner/{}", opener));
        game.Wait(1.5s);
    }
    void Close(const char* closeUp) {
        game.Get<PopBase>(closeUp)->Btn_Close();
        game.Wait(1.2s);
    }
    bool IsNegotiating() const { return game.IsShown("Window_Negotiate"); }
    void Answer(int place) {
        // Lines of talk may come before the window, so this waits for it for up to ten seconds.
        // `ReadOn` then gets through what is being said, as the answers can be tapped only after
        // that. `place` counts from 0.
        game.WaitUntil([this] { return IsNegotiating(); }, 10s, "the negotiation");
        ReadOn(game);
        game.Wait(1.5s);
        game.TapWhenReady(fmt::format("Window_Negotiate/Answer{}/Button", place));
    }
    void TapBram(Seconds wait = 1s) {
        Look(620);
        game.Tap("Corner/BramTalk");
        game.Wait(wait);
    }

    GameHarness game{{.withFixtures = false}};
    QNWC3Street* street = nullptr;
};

TEST_F(CornerRooms, BramWantsBarbecueIsFedAndGivesUpTheKeyOnlyToTheFlask) {
    TapBram();
    ASSERT_TRUE(IsTalking(game)) << "the first meeting";
    ReadOn(game);
    const Image* arm = game.Get<Image>("Corner/Bram/Role/arm");
    EXPECT_EQ(arm->GetSprite()->name, "role08/arm_rest") << "he sits without his mug in hand";
    // The short wait catches his reply and his reaction while they are still running; the default
    // second could miss the start.
    TapBram(0.1s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_035"));
    EXPECT_TRUE(street->IsReacting());
    std::set<std::string> poses;
    // Forty samples over four seconds gather each arm picture that is seen. Either of the two
    // gestures is enough, so the check does not depend on which one he makes or when.
    for (int frame = 0; frame < 40; ++frame) {
        game.Wait(0.1s);
        poses.insert(arm->GetSprite()->name);
    }
    EXPECT_TRUE(poses.contains("role08/arm_beg") || poses.contains("role08/arm_reach")) << "he holds out a hand";
    game.Wait(1.5s);

    Give("QNW_3Street3_Kebabs");
    TapBram(1.5s);
    ReadOn(game);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("UseQNW_3Street3_Kebabs"));
    EXPECT_FALSE(game.IsShown("Corner/BramTalk"));

    // Ordering him about, and a doctor's word: each ends on his refusal, and he can be asked again.
    for (const std::vector<int>& answers : {std::vector<int>{1}, {0, 0}}) {
        // The first round gives answer 1 alone, the second answers 0 and then 0 again. Neither may
        // save the negotiation or free the key, and the next tap on `BramAsk` works only if the
        // refusal left him ready to be asked.
        game.Tap("Corner/BramAsk");
        for (const int answer : answers) Answer(answer);
        ReadOn(game);
        game.Wait(1s);
        EXPECT_FALSE(IsTalking(game));
        EXPECT_FALSE(game.IsDone("C3Negotiate1"));
        EXPECT_FALSE(game.IsShown("Corner/MugKey"));
    }

    // Only the flag is set, without fetching the flask from the police box. With it the same
    // conversation can succeed: answer 0 as before, then answer 1.
    DataMgr::SaveDo("GetC3_Flask");
    game.Tap("Corner/BramAsk");
    game.WaitUntil([this] { return IsNegotiating(); }, 10s, "the negotiation");
    EXPECT_EQ(game.Get<Image>("Tap/Stage")->GetSprite()->name, "street/stage_D3_019") << "held on his corner";
    Answer(0);
    Answer(1);  // the flask
    ReadOn(game);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C3Negotiate1"));
    EXPECT_FALSE(game.IsShown("Corner/BramAsk"));
    game.Tap("Corner/MugKey");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_3Street3_StationKey"));

    Look(1345);
    Select("QNW_3Street3_StationKey");
    game.Tap("Corner/StationDoor");
    game.Wait(1.5s);
    game.Tap("Corner/ToC3Station");
    game.Wait(1.5s);
    EXPECT_EQ(game.CurrentPanel(), "C3Station");
}

TEST_F(CornerRooms, TheWasteBoxSlidesOpenOnItsLidsPictureAndItsSlotsThenDoNothing) {
    Open("WasteBoxShut", 800);
    auto* lock = game.Get<M3SWasteBoxLock>("WasteBox");
    // The proof is taken from the live lock, with the board as shipped. There must be exactly one
    // board, not solved at the start, and `moves` must hold a value, which means a solution was
    // found.
    const std::vector<BoardProof> proofs = FindBoard("M3SWasteBoxLock")(*lock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);

    const auto moves = Rules::Search(lock->Board());
    ASSERT_TRUE(moves);
    for (const WasteBoxBoard::Move& move : *moves) {
        // A piece with one free neighbour slides there on the first tap, while one with several
        // needs a second tap to say where. This is worked out before the tap, because the tap
        // changes the board. A second tap after a piece has gone by itself would land on that same
        // piece in its new slot.
        const bool goesAtOnce = lock->Board().FreeNeighbours(move.from).size() == 1;
        game.Tap(fmt::format("WasteBox/Front/Slot{}", move.from));
        game.Wait(0.3s);
        if (goesAtOnce) continue;
        game.Tap(fmt::format("WasteBox/Front/Slot{}", move.to));
        game.Wait(0.3s);
    }
    EXPECT_TRUE(game.IsDone("C3WasteBoxLock"));
    // A copy, not a reference, so that it still holds the solved board for comparison after the
    // two direct calls below.
    const WasteBoxBoard solved = lock->Board();
    lock->Btn_TouchTriggerClick(3);
    lock->Btn_TouchTriggerClick(0);
    EXPECT_EQ(lock->Board(), solved) << "a solved box takes no more moves";
    EXPECT_EQ(lock->Chosen(), -1);

    game.Wait(1.5s);
    game.Tap("WasteBox/Inside/Lighter");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_3Street3_Lighter"));
    Close("WasteBox");
    EXPECT_TRUE(game.IsShown("Corner/WasteBoxOpen"));
    EXPECT_FALSE(game.IsShown("Corner/WasteBoxShut"));
}

TEST_F(CornerRooms, TheBarbecueWaitsForTheLighterAndGrillsThreeStagesIntoSkewers) {
    Open("BarbecueStand", 335);
    auto* lock = game.Get<M3SBBQLock>("Barbecue");
    // With the coals unlit the tray only brings up a tip and lays nothing, so the flag for the raw
    // skewers must still be missing.
    game.Tap("Barbecue/Tray/ColdTray");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_235"));
    EXPECT_FALSE(game.IsDone("TouchQNW_3Street3_RawKebabs")) << "nothing goes on cold coals";

    Give("QNW_3Street3_Lighter");
    // A player holds the lighter to the trough, not to the thin row of coals peeping under the grill.
    game.Tap(Vec2(0, -100));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_3Street3_Lighter"));
    EXPECT_TRUE(game.IsShown("Barbecue/CoalsLitHere"));
    EXPECT_TRUE(game.Find("C3Street/View/Corner/CoalsLit")->IsActiveInTree()) << "the room's coals glow too";

    // Takes the pointer's angle itself, not a distance from the target, so the caller has to add
    // the stage's target.
    const auto stop = [&](float angle) {
        game.Tap("Barbecue/Start");
        game.Wait(0.1s);
        lock->SetAngle(angle);
        game.Tap("Barbecue/Roast/Stop");
        game.Wait(5.5s);
    };
    game.Tap("Barbecue/TrayPicture");
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsDone("TouchQNW_3Street3_RawKebabs"));
    // Past 55 degrees the heat is 11 for any target, which is over the 10 a stage needs. One stop
    // is therefore enough to burn the skewers.
    stop(-80);
    game.WaitUntil([this] { return IsTalking(game); }, 5s, "the burn to be told");
    ReadOn(game);
    EXPECT_TRUE(game.IsShown("Barbecue/Paste"));
    game.Tap("Barbecue/TrayPicture");
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsShown("Barbecue/Paste")) << "fresh skewers clear the burnt mess away";
    // Two degrees above each target, -18, 22 and -38, still counts as 10, so each stage is
    // finished by a single stop.
    for (const int target : {-20, 20, -40}) stop(static_cast<float>(target) + 2);
    EXPECT_TRUE(game.IsDone("M3SBBQLock"));
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("Barbecue/Fire")) << "done, the skewers wait on the plate";
    game.Tap("Barbecue/Served/Kebabs");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_3Street3_Kebabs"));
    EXPECT_FALSE(game.IsShown("Barbecue/Start"));
}

TEST_F(CornerRooms, ThePoliceBoxOpensOnTheLampsNumberAndHoldsTheFlask) {
    Open("PoliceBoxShut", 970);
    const auto dial = [this](const std::string& digits) {
        for (const char digit : digits) {
            game.Tap(fmt::format("PoliceBox/Hatch/Dial/Hole{}", digit));
            game.Wait(2.2s);
        }
    };
    // `41` is a right beginning of 4112, and then 2 comes where 1 is due. That clears what was
    // dialled, so the whole number must be accepted from its first digit afterwards.
    dial("41");
    dial("2");
    EXPECT_FALSE(game.IsDone("C3PoliceBoxLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("TopTips_1129")) << "a wrong digit starts the number again";
    dial("4112");
    EXPECT_TRUE(game.IsDone("C3PoliceBoxLock"));
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("PoliceBox/Hatch"));
    game.Tap("PoliceBox/Compartment/Flask");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetC3_Flask"));
    EXPECT_TRUE(IsTalking(game)) << "the doctor knows the hand";
    EXPECT_EQ(game.TextOf("Label"), LanguageManager::GetText("3_268")) << "the label in her pencil";
    ReadOn(game);
}

TEST_F(CornerRooms, TheRoadBlockClearsForThePoliceCarWhichThenDrivesOff) {
    Look(1770);
    Give("QNW_3CS_CarKey");
    game.Tap("Corner/CarDoor");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_243")) << "the car waits for the road";
    EXPECT_FALSE(game.IsDone("UseQNW_3CS_CarKey"));

    Open("RoadBlockTap", 2040);
    auto* lock = game.Get<LockKlotskiBase>("RoadBlock");
    const std::vector<BoardProof> proofs = FindBoard("LockKlotskiBase")(*lock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    // The moves are searched on the puzzle as it stands and then played as drags, so the test
    // follows the shipped layout instead of a fixed list of moves.
    const auto moves = Rules::Search(lock->Puzzle());
    ASSERT_TRUE(moves);
    for (const Rules::SlidingPuzzle::Move& move : *moves) {
        // The puzzle's y grows downwards and the screen's grows upwards, so y changes sign. A move
        // of two cells in direction (0, 1) becomes a drag of (0, -128).
        const Vec2 way(static_cast<float>(Rules::kDirections[move.direction].x),
                       -static_cast<float>(Rules::kDirections[move.direction].y));
        game.DragBy(fmt::format("RoadBlock/Board/Block{}", move.block), way * (kCell * static_cast<float>(move.cells)));
        game.Wait(0.2s);
    }
    EXPECT_TRUE(game.IsDone("C3RoadBlockLock"));
    EXPECT_FALSE(game.CanTap("RoadBlock/Board/Block0")) << "a cleared road takes no more drags";
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("RoadBlock/BarrierUp"));
    Close("RoadBlock");
    EXPECT_TRUE(game.IsShown("Corner/RoadClear"));

    // The drive ends the first part for good: the car waits until the flask, which the last talk needs, is found.
    Look(1770);
    // The key may or may not still be selected after the door refused it. It is chosen only if
    // needed, so the tap on the door has it in hand either way.
    if (!GameBase::Screen().IsSelected("QNW_3CS_CarKey")) Select("QNW_3CS_CarKey");
    game.Tap("Corner/CarDoor");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_271"));
    EXPECT_FALSE(game.IsDone("UseQNW_3CS_CarKey"));
    DataMgr::SaveDo("GetC3_Flask");
    if (!GameBase::Screen().IsSelected("QNW_3CS_CarKey")) Select("QNW_3CS_CarKey");
    game.Tap("Corner/CarDoor");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_3CS_CarKey"));
    // The angle is noted before the car starts, so that the check two seconds into the drive can
    // tell that the wheel is turning. At that point input is still blocked, and the room changes
    // only after the longer wait that follows.
    const float tyre = game.Find("Corner/TyreFront")->Rotation();
    game.Tap("Corner/ToDrive");
    game.Wait(2s);
    EXPECT_TRUE(game.IsInputBlocked()) << "the corner waits while the car pulls out";
    EXPECT_NE(game.Find("Corner/TyreFront")->Rotation(), tyre);
    game.Wait(4s);
    EXPECT_EQ(game.CurrentPanel(), "C3Drive");
}

}  // namespace
}  // namespace Hollowmere
