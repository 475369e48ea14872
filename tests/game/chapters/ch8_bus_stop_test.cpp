// The bus stop as it ships: its ways back to the house, the timetable mended from the mice's pieces and its last
// line, the blind keyed to that line bringing the bus, the box on the post undone with the wrench, and the bus that
// comes back for Tamsin once the boarding game is won. The front room and the home of lights are stand-ins.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch8/post_box.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/scratch_surface.h"
#include "game/framework/locks/code_locks.h"
#include "game/framework/locks/jigsaw_lock.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kRoom[] = "C8BusStop/Room/";
constexpr char kPieces[] = "QNW_8I_TimetablePieces";

class BusStop : public Chapter8Bench {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission8", Saved());
        OpenRooms(R"({"use": "chapters/ch8/part1/bus_stop"}, {"use": "chapters/ch8/part1/notice_grime"},
            {"use": "chapters/ch8/part1/cab_buttons"},
            {"name": "M8Indoor", "stretch": true, "MPanelBase": {"m_OperationName": "C8Indoor"}},
            {"name": "C8HHomePanel", "stretch": true, "MPanelBase": {"m_OperationName": "C8Home"}})");
        game.Wait(2s);
        ReadOn(game);
    }
    /// What the chapter's store holds when the stop opens.
    virtual GameHarness::Values Saved() const { return {}; }
    void Reload() {
        game.Reload();
        game.Wait(2s);
        ReadOn(game);
        if (game.CurrentPanel() != "C8BusStop") {
            game.Get<PanelBase>("C8BusStop")->Btn_Open();
            game.Wait(2s);
        }
    }
    LockJigsawBase& Timetable() { return *game.Get<LockJigsawBase>("C8Timetable"); }
    /// Lays the pieces with the one bag item, as many as `count`.
    void LayPieces(int count) {
        for (int piece = 0; piece < count; ++piece) game.UseItem(kPieces, "C8Timetable/Backing", 1.2s);
    }
    /// Drags each laid piece onto its torn edge.
    void FitPieces() {
        for (JigsawPart* part : Timetable().m_Parts) {
            if (part->IsComplete()) continue;
            const Node* piece = part->GetNode();
            game.Drag(Target(piece), Target(piece->Parent()->LocalToCanvas(part->m_RegionPos)), 12);
            game.Wait(0.3s);
        }
        game.Wait(1.5s);
    }
    /// Keys the letters on the blind, one by one.
    void Key(const std::string& word) {
        for (const char letter : word) {
            game.Tap(fmt::format("C8Blind/Key{}", letter));
            game.Wait(0.2s);
        }
        game.Wait(1.5s);
    }
};

TEST_F(BusStop, OpensWithItsWordsAnswersTapsAndLeadsBackToTheHouseByTheGateAndTheArrow) {
    EXPECT_EQ(game.CurrentPanel(), "C8BusStop");
    EXPECT_TRUE(game.IsDone("D8_103"));
    for (const auto& [thing, text] : {std::pair{"Road", "8_219"}, {"Shelter", "8_215"}, {"Sign", "8_217"}})
        Say(std::string(kRoom) + thing, text);
    for (const std::string& way : std::vector<std::string>{"C8BusStop/ToM8Indoor", std::string(kRoom) + "Gate"}) {
        game.TapWhenReady(way);
        game.Wait(2s);
        EXPECT_EQ(game.CurrentPanel(), "M8Indoor") << way;
        game.Get<PanelBase>("C8BusStop")->Btn_Open();
        game.Wait(2s);
    }
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Bus"));
    // The notice is filmed over in the shelter as in its close-up, until it is wiped there; wiped, after a reload too.
    const std::string roomGrime = std::string(kRoom) + "Notice/Grime";
    EXPECT_TRUE(game.IsShown(roomGrime));
    game.OpenCloseUp(std::string(kRoom) + "Notice");
    EXPECT_TRUE(game.IsShown("C8Notice"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_218")) << "the filmed-over card is named as it opens";
    game.Get<UIDETB>("C8Notice/Grime")->DoCompleteTween();
    game.WaitUntil([&] { return game.IsDone("C8NoticeWiped"); });
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown(roomGrime));
    game.CloseCloseUp();
    Reload();
    EXPECT_FALSE(game.IsShown(roomGrime));
}

// The mice's pieces are one bag item: each use on the frame lays the next piece at the side, and the item goes with
// the last. Dragged onto their torn edges, the card is whole and gives its last line, here and in the shelter, and a
// reload keeps it so.
TEST_F(BusStop, TheTimetableTakesItsSixPiecesFromOneItemAndWholeGivesTheLastLine) {
    game.OpenCloseUp(std::string(kRoom) + "Frame");
    ASSERT_TRUE(game.IsShown("C8Timetable"));
    LayPieces(1);
    EXPECT_TRUE(game.HasItem(kPieces)) << "five pieces are still in it";
    const auto laid = [&] {
        return std::ranges::count_if(Timetable().m_Parts, [](const JigsawPart* part) { return part->IsOnBoard(); });
    };
    EXPECT_EQ(laid(), 1);
    EXPECT_GT(Timetable().m_Parts[0]->Get<Image>()->Alpha(), 0.9f);
    EXPECT_LT(Timetable().m_Parts[1]->Get<Image>()->Alpha(), 0.1f);
    LayPieces(5);
    EXPECT_EQ(laid(), 6);
    EXPECT_FALSE(game.HasItem(kPieces));
    EXPECT_FALSE(game.IsDone("C8TimetableLock")) << "no piece starts on its place";
    EXPECT_FALSE(game.IsShown("C8Timetable/Line"));
    // Laid mirror-wise the card would look whole and not open: a piece let go over another's edge goes back.
    const JigsawPart& first = *Timetable().m_Parts[0];
    const Vec2 lifted = first.Position();
    game.Drag(Target(&first), Target(first.GetNode()->Parent()->LocalToCanvas(Timetable().m_Parts[1]->m_RegionPos)),
              12);
    game.Wait(0.6s);
    EXPECT_FALSE(first.IsComplete()) << "a piece fits only on its own edge";
    EXPECT_LT(Distance(first.Position(), lifted), 0.5f) << "it slides back to where it was lifted";
    EXPECT_FLOAT_EQ(DataMgr::GetFloat("C8TimetablePiece0PosX", 0), lifted.x) << "and is kept there";

    FitPieces();
    EXPECT_TRUE(game.IsDone("C8TimetableLock"));
    EXPECT_EQ(openings, 0);
    ASSERT_TRUE(game.IsShown("C8Timetable/Line"));
    EXPECT_EQ(game.TextOf("C8Timetable/Line/Words"), LanguageManager::GetText("8_220"));
    EXPECT_FALSE(game.IsShown("C8Timetable/Pieces"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Frame/Whole"));
    EXPECT_FALSE(game.IsInputBlocked());

    game.CloseCloseUp();
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Frame/Whole"));
    game.OpenCloseUp(std::string(kRoom) + "Frame");
    EXPECT_TRUE(game.IsShown("C8Timetable/Line"));
    EXPECT_FALSE(game.HasItem(kPieces));
}

// Pieces laid before a reload come back at the side where they lay, with the item still holding the rest; a skip
// takes the item and shows the card whole.
TEST_F(BusStop, LaidPiecesOutlastAReloadAndASkipTakesTheRest) {
    game.OpenCloseUp(std::string(kRoom) + "Frame");
    LayPieces(2);
    game.CloseCloseUp();
    Reload();
    game.OpenCloseUp(std::string(kRoom) + "Frame");
    EXPECT_TRUE(Timetable().m_Parts[1]->IsOnBoard());
    EXPECT_FALSE(Timetable().m_Parts[2]->IsOnBoard());
    ASSERT_TRUE(game.HasItem(kPieces));
    LayPieces(1);
    EXPECT_TRUE(Timetable().m_Parts[2]->IsOnBoard());

    UIRoot::Instance().Btn_Skip();
    game.Wait(2s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C8TimetableLock"));
    EXPECT_FALSE(game.HasItem(kPieces));
    EXPECT_TRUE(game.IsShown("C8Timetable/Whole/Card"));
    EXPECT_FALSE(game.IsShown("C8Timetable/Pieces"));
}

// Before the timetable the blind takes no letter. After it, a wrong word stays until deleted, and the line's four
// letters roll the blind round and bring the bus; the keys are dead from then on.
TEST_F(BusStop, TheBlindKeyedToTheTimetablesLineBringsTheBusOnce) {
    game.OpenCloseUp(std::string(kRoom) + "Blind");
    ASSERT_TRUE(game.IsShown("C8Blind"));
    Key("M");
    EXPECT_EQ(game.TextOf("C8Blind/Text"), "") << "not before the timetable says where to";
    ReadOn(game);
    game.CloseCloseUp();

    DataMgr::SaveDo("C8TimetableLock");
    game.OpenCloseUp(std::string(kRoom) + "Blind");
    Key("MORE");
    EXPECT_EQ(game.TextOf("C8Blind/Text"), "MORE");
    EXPECT_FALSE(game.IsDone("C8BlindLock"));
    Key("N");
    EXPECT_EQ(game.TextOf("C8Blind/Text"), "MORE") << "four letters fill the blind";
    for (int letter = 0; letter < 3; ++letter) game.Tap("C8Blind/Delete");
    game.Wait(0.2s);
    EXPECT_EQ(game.TextOf("C8Blind/Text"), "M");
    Key("ERE");
    EXPECT_TRUE(game.IsDone("C8BlindLock"));
    EXPECT_TRUE(game.IsDone("OpenC8Bus"));
    EXPECT_EQ(openings, 0);
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Bus"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Blind/Mere"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Sign")) << "its words are of the blank blind";
    EXPECT_FALSE(game.IsShown("C8Blind")) << "it closes on the bus coming";

    game.OpenCloseUp(std::string(kRoom) + "Blind");
    game.Tap("C8Blind/Delete");
    Key("A");
    EXPECT_EQ(game.TextOf("C8Blind/Text"), "MERE");
    game.CloseCloseUp();
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Bus"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "Blind/Mere"));
}

// The box takes taps only once the wrench is on it. A fit opens it here and in the stop, lets input go once the bolt
// is turned, and gives up the cap pistol.
TEST_F(BusStop, TheBoxOnThePostUndoneWithTheWrenchGivesThePistolAndLetsInputGo) {
    game.OpenCloseUp(std::string(kRoom) + "Box");
    auto& box = *game.Get<C8BBoxLock>("C8Box");
    box.Btn_TouchTriggerClick(0);
    game.Wait(0.5s);
    EXPECT_FALSE(box.IsRunning());
    ReadOn(game);
    game.UseItem("QNW_7GJZ_Wrenches2", "C8Box/WrenchIn");
    EXPECT_TRUE(game.IsDone("UseQNW_7GJZ_Wrenches2"));
    ASSERT_TRUE(box.IsRunning());
    // Each pass of the bolt head over the fit lasts long enough for a person's tap, centred on the painted mark.
    const float speed = (C8BBoxLock::kHighest - C8BBoxLock::kLowest) / C8BBoxLock::kRunSeconds;
    EXPECT_GE(box.m_Interval / speed, 0.075f);
    EXPECT_NEAR(box.m_Correct - box.m_Interval / 2, -32.5f, 0.5f);
    box.m_ComponentImage->GetNode()->SetAnchoredPosition({0, -32});
    box.Btn_TouchTriggerClick(0);
    game.Wait(6s);  // the reach, three turns of the bolt, and the lid
    EXPECT_TRUE(game.IsDone("C8BoxLock"));
    EXPECT_FALSE(game.IsInputBlocked()) << "the turned bolt lets the player go on";
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BoxOpen"));
    game.TapWhenReady("C8Box/Open/Pistol");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_8GJZ_Pistol1"));
}

// Won, the bus goes and leaves its tachograph on the bench, which opens as the clue; then it is back with its door
// open, and boarding it, once nothing of the first part is left behind, says the last words of the part and leads to
// the home of lights.
class BusStopAfterTheGame : public BusStop {
protected:
    GameHarness::Values Saved() const override {
        return {{"C8TimetableLock", "1"}, {"C8BlindLock", "1"}, {"OpenC8Bus", "1"}, {"C8BusLock", "1"}};
    }
};

TEST_F(BusStopAfterTheGame, TheBusLeavesTheTachographAndComesBackForTheSecondPart) {
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Bus"));
    game.TapWhenReady(std::string(kRoom) + "Bench/Disc");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C8_TachographPop(Clone)"));
    EXPECT_TRUE(game.IsDone("C8_Tachograph")) << "the clue is found";
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D8_108"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Bench/Disc"));
    ASSERT_TRUE(game.IsShown(std::string(kRoom) + "BusBack"));
    game.OpenCloseUp(std::string(kRoom) + "BusBack/Cab");
    EXPECT_TRUE(game.IsShown("C8CabButtons")) << "the empty cab opens on its stop buttons";
    game.CloseCloseUp();
    // There is no way back from the home of lights: the door waits for the pistol that its nursery door needs, for
    // the cassette and for the part's three transformations, and says which one it still waits for.
    for (const auto& [waitsFor, text] : {std::pair{"GetQNW_8GJZ_Pistol1", "8_230"},
                                         {"C8_Cassette", "8_231"},
                                         {"C8_Lamp", "8_232"},
                                         {"C8_NightLights", "8_233"},
                                         {"C8_Timetable", "8_234"}}) {
        Say(std::string(kRoom) + "BusBack/Door", text);
        EXPECT_FALSE(game.IsDone("TouchC8BusDoor")) << "boarded without " << waitsFor;
        DataMgr::SaveDo(waitsFor);
    }
    game.TapWhenReady(std::string(kRoom) + "BusBack/Door");
    game.Wait(1.5s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("TouchC8BusDoor"));
    EXPECT_TRUE(game.IsDone("D8_109"));
    game.TapWhenReady(std::string(kRoom) + "BusBack/ToC8HHomePanel");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C8HHomePanel");
    EXPECT_TRUE(game.IsDone("OpenC8Home")) << "the second part begins";

    Reload();
    game.Get<PanelBase>("C8BusStop")->Btn_Open();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "BusBack/ToC8HHomePanel"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "Bench/Disc"));
}

}  // namespace
}  // namespace Hollowmere
