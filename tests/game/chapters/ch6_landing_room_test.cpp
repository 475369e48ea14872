// The second floor's landing as it ships: its opening, in which the lights fail and come back; the portraits tapped by
// the years on their plates, which let the last one slip on the needle; the frame that waits for the needle and,
// stitched, shows the sampler; the glass door's switches set as the sampler reads, which open the way up; and the mask
// that is for a moment her face. The penthouse beyond is a stand-in.

#include <fmt/core.h>
#include <algorithm>

#include "game/chapters/ch6/embroidery.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/order_locks.h"
#include "game/framework/locks/sliding_locks.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C6SecondFloor";

class Landing : public Chapter6Bench {
protected:
    void SetUp() override { Enter({}); }

    /// Opens the chapter on the landing, with `keys` in its save.
    void Enter(const GameHarness::Values& keys) {
        GameHarness::Values save = keys;
        save.emplace_back("ExitPanelName6", kRoom);
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission6", save);
        game.OpenFixture(R"({"MissionBase": {}, "children": [
            {"use": "chapters/ch6/part2/landing"}, {"use": "chapters/ch6/part2/box_room"},
            {"name": "C6Penthouse", "stretch": true, "MPanelBase": {"m_OperationName": "C6Penthouse"}}]})",
                         chapter);
        game.Wait(1.5s);
    }
    /// Past the opening, and its first words read.
    void EnterSeen() {
        Enter({{"C6SecondFloorCG", "1"}});
        ReadOn(game);
        game.Wait(0.5s);
    }
    /// The portraits' order by the years engraved on their plates, oldest first.
    std::vector<int> ByYears() const {
        std::vector<std::pair<std::string, int>> years;
        for (int i = 0; i < 5; ++i)
            years.emplace_back(game.Get<Image>(fmt::format("C6Portraits/Plate{}", i))->GetSprite()->name, i);
        std::ranges::sort(years);
        std::vector<int> order;
        for (const auto& [year, portrait] : years) order.push_back(portrait);
        return order;
    }
    /// Presses a hole and slides the finger through the next ones, then lifts it.
    void Stitch(const std::vector<int>& holes) {
        game.Press(fmt::format("C6Embroidery/Hole{}", holes.front()));
        game.Step();
        for (std::size_t k = 1; k < holes.size(); ++k) game.MoveTo(fmt::format("C6Embroidery/Hole{}", holes[k]), 3);
        game.Release();
        game.Step(2);
    }
};

TEST_F(Landing, OpensOnTheLightsFailingThenItsWordsAndTheChaptersTuneAndOnlyOnce) {
    ASSERT_TRUE(game.IsShown("C6SecondFloor/LandingOpening"));
    EXPECT_EQ(game.Music(), "Sadness");
    EXPECT_TRUE(game.IsDone("OpenC6SecondFloor")) << "the second part's hints hold from here";
    game.WaitUntil([&] { return IsTalking(game); }, 20s, "the first words");
    EXPECT_FALSE(game.IsShown("C6SecondFloor/LandingOpening"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C6SecondFloorCG"));
    EXPECT_TRUE(game.IsDone("D6_201"));
    EXPECT_EQ(game.Music(), "P6");
    game.Reload();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C6SecondFloor/LandingOpening"));
}

// A wrong order puts them all back; the years, oldest first, let the last portrait slip on the needle, which stays
// taken across a reload.
TEST_F(Landing, ThePortraitsByTheirYearsLetTheLastSlipOnTheNeedle) {
    EnterSeen();
    game.OpenCloseUp("C6SecondFloor/Portraits");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_302"));
    const std::vector<int> order = ByYears();
    EXPECT_EQ(order, game.Get<LockSequeseSpriteBase>("C6Portraits")->m_Key) << "the plates give the key";
    for (const int portrait : {4, 3, 2, 1, 0}) game.Tap(fmt::format("C6Portraits/Portrait{}", portrait));
    game.Wait(2s);
    EXPECT_FALSE(game.IsDone("C6PortraitsLock"));
    for (const int portrait : order) {
        game.TapWhenReady(fmt::format("C6Portraits/Portrait{}", portrait));
        game.Step(2);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6PortraitsLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_307"));
    EXPECT_FALSE(game.IsShown("C6Portraits/Portrait4"));
    game.TapWhenReady("C6Portraits/Slipped/Needle");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6SF_Needle"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C6SecondFloor/PortraitSlipped"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C6SecondFloor/PortraitSlipped"));
    EXPECT_FALSE(game.Find("C6Portraits/Slipped/Needle")->IsActive()) << "the needle does not come back";
}

// The frame says it has no needle until it is given one; then the four threads drawn through every hole stitch the
// sampler's symbols, which the frame in the room shows too and which stay after a reload.
TEST_F(Landing, TheFrameWaitsForTheNeedleAndItsThreadsStitchTheSampler) {
    EnterSeen();
    game.TapWhenReady("C6SecondFloor/Frame");
    game.Wait(1s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_305"));
    EXPECT_FALSE(game.IsShown("C6Embroidery"));
    game.UseItem("QNW_6SF_Needle", "C6SecondFloor/Frame");
    ASSERT_TRUE(game.IsShown("C6Embroidery")) << "the needle in, the frame opens";
    EXPECT_FALSE(game.HasItem("QNW_6SF_Needle"));
    const auto* frame = game.Get<C6LockDragNoCross>("C6Embroidery");
    // Three threads and a short fourth leave two holes bare.
    Stitch({0, 1, 2, 3, 4, 9});
    Stitch({5, 6, 7, 8, 13, 14, 19, 24});
    Stitch({10, 11, 12, 17, 18, 23});
    EXPECT_TRUE(frame->IsJoined(1) && frame->IsJoined(2) && frame->IsJoined(3));
    Stitch({20, 21, 22});
    EXPECT_TRUE(frame->IsJoined(4));
    EXPECT_FALSE(game.IsDone("C6SamplerLock")) << "holes 15 and 16 are bare";
    Stitch({20, 15, 16, 21, 22});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6SamplerLock"));
    EXPECT_TRUE(game.IsShown("C6Embroidery/SamplerDone"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_308"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C6SecondFloor/FrameDone"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C6SecondFloor/FrameDone"));
    EXPECT_FALSE(game.IsShown("C6SecondFloor/Frame"));
    game.OpenCloseUp("C6SecondFloor/FrameDone");
    EXPECT_TRUE(game.IsShown("C6Embroidery/SamplerDone")) << "the sampler can be read again";
}

// Each switch steps round the four symbols; set to the sampler's teacup, cake, bus and lamp, the door opens on the
// way up, which stays open.
TEST_F(Landing, TheGlassDoorsSwitchesSetAsTheSamplerOpenTheWayUp) {
    EnterSeen();
    EXPECT_FALSE(game.IsShown("C6SecondFloor/ToC6Penthouse"));
    game.OpenCloseUp("C6SecondFloor/GlassDoor");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_306"));
    // From bus, lamp, teacup, cake: two taps, two, two and two.
    for (const int symbol : {0, 0, 1, 1, 2, 2, 3}) {
        game.TapWhenReady(fmt::format("C6GlassDoor/Symbol{}", symbol));
        game.Wait(0.2s);
    }
    EXPECT_FALSE(game.IsDone("C6GlassDoorLock"));
    for (const char* copy : {"C6GlassDoor/Symbol3", "C6SecondFloor/DoorSymbol3"})
        EXPECT_TRUE(game.Get<Image>(copy)->GetSprite()->name.ends_with("/bus")) << copy << " is one tap short";
    game.TapWhenReady("C6GlassDoor/Symbol3");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C6GlassDoorLock"));
    EXPECT_FALSE(game.IsShown("C6GlassDoor")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_310"));
    game.TapWhenReady("C6SecondFloor/ToC6Penthouse");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6Penthouse");
    game.Reload();
    game.Wait(1.5s);
    game.Get<MPanelBase>(kRoom)->Btn_Open();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C6SecondFloor/GlassDoorOpen"));
    EXPECT_FALSE(game.IsShown("C6SecondFloor/GlassDoor"));
}

// The shortest way out, found from the board as it stands, is the planned 25 moves; played by dragging the pieces it
// brings the dummy out of the door and the hatbox down, whose diary can be read and whose doll is taken.
TEST_F(Landing, TheDummyOutOfTheBoxRoomBringsDownTheHatboxWithTheDiaryAndTheDoll) {
    EnterSeen();
    EXPECT_TRUE(game.IsShown("C6SecondFloor/BoxRoomDummy"));
    game.OpenCloseUp("C6SecondFloor/BoxRoom");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_303"));
    const auto* room = game.Get<LockHuaRongDaoGame>("C6BoxRoom");
    const auto moves = Rules::Solve(room->Puzzle());
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 25u);
    const std::vector<HeroChess*> pieces = room->Pieces();
    for (const Rules::SlidingPuzzle::Move& move : *moves) {
        const Int2 way = Rules::kDirections[move.direction];
        const HeroChess& piece = *pieces[move.block];
        game.DragBy(piece.GetNode(), Vec2(way.x * piece.m_interval, -way.y * piece.m_interval_y), 12);
        game.Wait(0.1s);
    }
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsDone("C6BoxRoomLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_309"));
    const auto layout = [&] {
        std::vector<std::string> places;
        for (const HeroChess* piece : game.Get<LockHuaRongDaoGame>("C6BoxRoom")->Pieces()) {
            const Vec2 place = piece->GetNode()->AnchoredPosition();
            places.push_back(fmt::format("{}@{},{} {:.0f},{:.0f}", piece->Name(), piece->m_NowPosX, piece->m_NowPosY,
                                         place.x, place.y));
        }
        return places;
    };
    const std::vector<std::string> solved = layout();
    EXPECT_FALSE(game.IsShown("C6BoxRoom/ShelfHatbox"));
    EXPECT_FALSE(game.IsShown("C6BoxRoom/Dummy")) << "it is out of the door";
    game.TapWhenReady("C6BoxRoom/Hatbox/Doll");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6P_DollYellow"));
    game.TapWhenReady("C6BoxRoom/Hatbox/Diary");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("C6_DiaryOfCallsPop(Clone)/Page/Words"), LanguageManager::GetText("6_361"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_203"));
    EXPECT_TRUE(game.IsDone("C6_DiaryOfCalls"));
    game.CloseCloseUp();
    game.CloseCloseUp();
    // Out on the landing, and no longer in the box room seen from there, whose boxes stand aside.
    for (const bool reloaded : {false, true}) {
        if (reloaded) {
            game.Reload();
            game.Wait(1.5s);
        }
        EXPECT_TRUE(game.IsShown("C6SecondFloor/DummyOut"));
        EXPECT_FALSE(game.IsShown("C6SecondFloor/BoxRoomDummy"));
        EXPECT_TRUE(game.IsShown("C6SecondFloor/BoxRoomClear"));
    }
    EXPECT_FALSE(game.Find("C6BoxRoom/Hatbox/Doll")->IsActive()) << "the doll does not come back";
    game.OpenCloseUp("C6SecondFloor/BoxRoom");
    EXPECT_TRUE(game.IsShown("C6BoxRoom"));
    EXPECT_NE(game.TopText(), LanguageManager::GetText("6_303")) << "the dummy is no longer in the middle of it";
    EXPECT_EQ(layout(), solved) << "the boxes stand where the way out left them";
}

TEST_F(Landing, TheMaskIsForAMomentHerFaceAtTheBusWindow) {
    EnterSeen();
    const auto* mask = game.Get<OperationTransformation>("C6SecondFloor/Mask");
    game.WaitUntil([mask] { return mask->IsTransformed(); }, 20s, "her face");
    game.Tap("C6SecondFloor/Mask");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C6_Mask"));
    EXPECT_TRUE(game.IsDone("D6_207"));
}

}  // namespace
}  // namespace Hollowmere
