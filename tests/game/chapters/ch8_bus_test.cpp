// The last bus's boarding game as it ships: the driver's rules and what each broken one says, the three stops and
// their queues, the answers that count only while the ring runs, the ambulance and its panel, and the game that stops
// with the close-up and comes back for the same passenger.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "game/chapters/ch8/bus.h"
#include "game/data/game_data_manager.h"
#include "game/flow/set_text_id.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Info = C8BPassengerInfo;

constexpr char kSolvedKey[] = "C8BusLock";

/// The entry of `images` on show, or -1.
int ShownOf(const std::vector<Image*>& images) {
    for (int i = 0; i < Count(images); ++i) {
        if (images[i]->GetNode()->IsActive()) return i;
    }
    return -1;
}

/// The passenger as the mirror and the queue show them.
Info Seen(const C8BPassengerFront& front, const C8BPassengerBack& back) {
    Info seen;
    seen.m_MaskIndex = ShownOf(front.m_Mask) + 1;
    seen.m_DogIndex = ShownOf(front.m_DogImage) + 1;
    seen.m_IsGuyRope = ShownOf(front.m_DogLeadImage) >= 0;
    EXPECT_EQ(ShownOf(back.m_DogImage), ShownOf(front.m_DogImage)) << "the queue shows the mirror's dog";
    EXPECT_EQ(ShownOf(back.m_DogLeadImage), ShownOf(front.m_DogLeadImage));
    return seen;
}

TEST(BusRules, EachPassengerHasOneAnswerAndEachWrongOneSaysWhichRuleItBroke) {
    struct Case {
        int mask, dog;
        bool lead;
        int answer;
        const char *admitted, *refused;
    };
    for (const Case& c : {
             Case{1, 0, false, 0, "", "8_515"},
             Case{1, 0, true, 0, "", "8_515"},
             Case{2, 0, false, 1, "8_511", ""},
             Case{3, 0, false, 1, "8_511", ""},
             Case{4, 0, false, 1, "8_512", ""},
             Case{1, 1, true, 1, "8_513", ""},
             Case{2, 1, true, 1, "8_513", ""},
             Case{1, 2, true, 0, "", "8_516"},
             Case{1, 2, false, 1, "8_514", ""},
             Case{4, 2, true, 1, "8_512", ""},
             Case{3, 2, false, 1, "8_514", ""},
         }) {
        SCOPED_TRACE(fmt::format("mask {} dog {} lead {}", c.mask, c.dog, c.lead));
        const Info info{c.mask, c.dog, c.lead, 0};
        EXPECT_EQ(info.GetUpDown(), c.answer);
        // Only the wrong answer is ever asked for its text.
        EXPECT_STREQ(C8BBusLock::FailTextFor(1 - c.answer, info), c.answer == 0 ? c.refused : c.admitted);
    }
}

class Bus : public Testing::Chapter8Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"name": "C8BusStop", "stretch": true, "MPanelBase": {"m_OperationName": "C8BusStop"},
                      "children": [{"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "C8Bus.Btn_Open"}}]},
                     {"use": "chapters/ch8/part1/bus"})");
        game.Wait(1.5s);
        lock = game.Get<C8BBusLock>("C8Bus");
        lock->m_CompleteCall.Add([this] { ++openings; });
        OpenIt();
    }
    void OpenIt() {
        game.TapWhenReady("C8BusStop/Opener");
        game.Wait(0.5s);
    }
    void CloseIt() {
        lock->Btn_Close();
        game.Wait(1s);
    }
    /// Until the ring runs for the passenger in turn.
    void Arrive() {
        game.WaitUntil([this] { return lock->IsAnswering(); }, 15s, "the ring");
    }
    const Info& Current() const { return lock->Passengers()[lock->PlayerIndex()]; }
    int Right() const { return Current().GetUpDown(); }
    void Answer(int answer) {
        game.Tap(answer == 0 ? "C8Bus/Answers/LetOn" : "C8Bus/Answers/TurnAway");
        game.Wait(1.2s);
    }
    /// Every passenger of the stage answered rightly, until the bus has gone.
    void PlayStage() {
        const int stage = lock->Stage();
        while (lock->Stage() == stage && !lock->m_LockOpend) {
            Arrive();
            const int at = lock->PlayerIndex();
            EXPECT_EQ(Seen(*lock->FrontViews()[at], *lock->BackViews()[at]).GetUpDown(), Right()) << at;
            Answer(Right());
            if (lock->PlayerIndex() == 0) game.WaitUntil([&] { return lock->Stage() != stage; }, 15s, "the bus gone");
        }
    }
    /// A wrong answer, and the ambulance, up to the panel.
    void Lose() {
        Arrive();
        Answer(1 - Right());
        game.Wait(5.5s);
        ASSERT_TRUE(game.IsShown("C8Bus/C8BusGameOver"));
    }
    std::string FailText() const { return game.Get<SetTextId>("C8Bus/C8BusGameOver/Words")->textId; }
    float BarWidth() const { return game.Find("C8Bus/BarFill")->Size().x; }
    float BusX() const { return game.Find("C8Bus/Bus")->AnchoredPosition().x; }

    C8BBusLock* lock = nullptr;
};

TEST_F(Bus, ThreeStopsOfFiveSevenAndTenWithTheirOwnDogsThenTheBusLeavesAndTheGameIsOver) {
    struct Stop {
        int passengers;
        float bar;
    };
    const std::vector<Stop> stops{{5, 200}, {7, 400}, {10, 400}};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(lock->Stage(), stage);
        EXPECT_EQ(Count(lock->Passengers()), stops[stage].passengers);
        for (const Info& info : lock->Passengers()) {
            EXPECT_GE(info.m_MaskIndex, 1);
            EXPECT_LE(info.m_MaskIndex, 4);
            if (stage == 0) {
                EXPECT_EQ(info.m_DogIndex, 0);
            } else if (stage == 1) {
                EXPECT_TRUE(info.m_DogIndex != 2 && info.m_IsGuyRope);
            } else {
                EXPECT_NE(info.m_DogIndex, 1);
            }
        }
        EXPECT_FALSE(game.IsShown("Window_Bag")) << "the game takes the whole close-up";
        PlayStage();
        if (stage < 2) {
            EXPECT_FLOAT_EQ(BarWidth(), stops[stage].bar);
        }
    }
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsShown("Window_Bag")) << "the HUD and the bag come back";
    EXPECT_FALSE(lock->IsCarLoopRunning()) << "the traffic stops with the solve";
    EXPECT_FALSE(lock->IsAnswering());
    EXPECT_FALSE(game.CanTap("C8Bus/Answers/LetOn"));

    // Opened again, the stop stands empty: no bus comes, and nothing ends in a paid panel.
    CloseIt();
    OpenIt();
    game.Wait(20s);
    EXPECT_FLOAT_EQ(BusX(), -800);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_TRUE(game.IsShown("Window_Bag"));
    EXPECT_EQ(openings, 1);
}

// Before the ring runs, during a later bus's arrival or the queue's step forward, a tap judges nobody.
TEST_F(Bus, AnAnswerCountsOnlyWhileTheRingRuns) {
    lock->Btn_TriggerClick(0);
    game.Wait(1.2s);
    EXPECT_EQ(lock->PlayerIndex(), 0);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    Arrive();
    Answer(Right());
    ASSERT_EQ(lock->PlayerIndex(), 1);
    lock->Btn_TriggerClick(Right());
    EXPECT_EQ(lock->PlayerIndex(), 1) << "the queue is still stepping up";
    Arrive();
    Answer(Right());
    EXPECT_EQ(lock->PlayerIndex(), 2);
}

TEST_F(Bus, AWrongAnswerBringsThePanelWithItsRuleAndTheContinueJudgesTheSamePassengerForACoin) {
    Arrive();
    const Info judged = Current();
    const int wrong = 1 - Right();
    Answer(wrong);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver")) << "the ambulance comes first";
    game.Wait(5.5s);
    ASSERT_TRUE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_EQ(FailText(), C8BBusLock::FailTextFor(wrong, judged));
    EXPECT_FALSE(game.IsShown("Window_Bag"));
    // The ambulance draws up on the road behind the post: the rules it stops by stay on top, to be read again.
    const Node* bus = game.Find("C8Bus");
    const Node* ambulance = game.Find("C8Bus/Ambulance");
    const auto drawnAt = [&](const Node* node) {
        while (node->Parent() != bus) node = node->Parent();
        return std::ranges::find(bus->Children(), node) - bus->Children().begin();
    };
    int covered = 0;
    for (const char* rule : {"Notice", "Rules/Mask1", "Rules/Mask4", "Rules/Pet", "Rules/GuideOnLead"}) {
        const Node* node = game.Find(fmt::format("C8Bus/{}", rule));
        if (!node->CanvasBounds().Overlaps(ambulance->CanvasBounds())) continue;
        ++covered;
        EXPECT_GT(drawnAt(node), drawnAt(ambulance)) << rule;
    }
    EXPECT_GT(covered, 0) << "the ambulance stops beside the notice";

    GameDataManager::SetGold(1);
    game.TapWhenReady("C8Bus/C8BusGameOver/Continue");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_EQ(lock->PlayerIndex(), 0);
    EXPECT_TRUE(lock->IsAnswering()) << "the ring runs again for the same passenger";
    Answer(Right());
    EXPECT_EQ(lock->PlayerIndex(), 1);

    // Out of gold, the continue offers more and the panel stays; a restart is free and draws a new first stop.
    Arrive();
    Answer(1 - Right());
    game.Wait(5.5s);
    game.TapWhenReady("C8Bus/C8BusGameOver/Continue");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW"));
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C8Bus/C8BusGameOver"));
    game.TapWhenReady("C8Bus/C8BusGameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_EQ(lock->Stage(), 0);
    EXPECT_EQ(lock->PlayerIndex(), 0);
    EXPECT_FLOAT_EQ(BarWidth(), 0);
    Arrive();
    EXPECT_FLOAT_EQ(BusX(), 0);
}

// The time-out's own words, not those left from the last wrong answer.
TEST_F(Bus, ARingRunOutSaysTooSlowAndASkipForFourSolvesItWithoutASkipMark) {
    Lose();
    ASSERT_NE(FailText(), C8BBusLock::kTooSlowText);
    GameDataManager::SetGold(5);
    game.TapWhenReady("C8Bus/C8BusGameOver/Continue");
    game.Wait(2.5s);
    game.Wait(6s);
    game.Wait(5s);
    ASSERT_TRUE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_EQ(FailText(), C8BBusLock::kTooSlowText);
    EXPECT_EQ(game.TextOf("C8Bus/C8BusGameOver/Words"), "Too slow. The queue got tired of waiting.");

    GameDataManager::SetGold(3);
    game.TapWhenReady("C8Bus/C8BusGameOver/Skip");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no skip with three gold";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone(kSolvedKey));
    GameDataManager::SetGold(4);
    game.TapWhenReady("C8Bus/C8BusGameOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    EXPECT_FALSE(game.IsDone(std::string(kSolvedKey) + "UseSkip"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_TRUE(game.IsShown("Window_Bag"));
    EXPECT_EQ(openings, 1);
}

// The HUD's skip while the bus draws up: what was on its way stops, and the stop stays empty.
TEST_F(Bus, ASkipWhileTheBusComesInLeavesTheStopStill) {
    game.Wait(1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(15s);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(lock->IsAnswering());
    EXPECT_FALSE(lock->IsCarLoopRunning());
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_FLOAT_EQ(BusX(), -800);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_TRUE(game.IsShown("Window_Bag"));
}

// Closed mid-stop, nothing runs on behind the room; opened again, the bus comes in from its start for the passenger
// whose turn it is, with the same queue.
TEST_F(Bus, ClosingStopsTheGameAndReopeningBringsTheBusInAgainForThePassengerInTurn) {
    for (int i = 0; i < 2; ++i) {
        Arrive();
        Answer(Right());
    }
    const std::vector<Info> queue = lock->Passengers();
    game.Wait(0.6s);
    CloseIt();
    EXPECT_TRUE(game.IsShown("Window_Bag"));
    EXPECT_FALSE(lock->IsCarLoopRunning());
    game.Wait(12s);
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver")) << "no time-out while closed";
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_TRUE(game.IsShown("Window_Bag"));

    OpenIt();
    EXPECT_LT(BusX(), -500) << "from its true start";
    EXPECT_EQ(lock->PlayerIndex(), 2);
    Arrive();
    EXPECT_FLOAT_EQ(BusX(), 0);
    const Node* front = lock->FrontViews()[2]->GetNode();
    EXPECT_EQ(front->AnchoredPosition(), lock->m_MirrorGetOnPoint[0]) << "the passenger in turn is in the mirror";
    EXPECT_FLOAT_EQ(front->Get<CanvasGroup>()->Alpha(), 1);
    ASSERT_EQ(Count(lock->Passengers()), Count(queue));
    for (int i = 0; i < Count(queue); ++i) {
        EXPECT_EQ(lock->Passengers()[i].m_MaskIndex, queue[i].m_MaskIndex);
        EXPECT_EQ(lock->Passengers()[i].m_Id, queue[i].m_Id);
    }
    Answer(Right());
    EXPECT_EQ(lock->PlayerIndex(), 3);
}

// However often the bus comes in, one car at a time passes behind it.
TEST_F(Bus, OneStreamOfTrafficHoweverOftenTheBusComesIn) {
    PlayStage();
    const auto onTheRoad = [this](const char* car) { return std::abs(game.Find(car)->AnchoredPosition().x) < 599; };
    for (int i = 0; i < 400; ++i) {
        game.Wait(0.1s);
        EXPECT_FALSE(onTheRoad("C8Bus/Car0") && onTheRoad("C8Bus/Car1")) << i;
    }
    EXPECT_TRUE(lock->IsCarLoopRunning());
}

// The traffic goes on behind the panel, and a car that crosses by itself needs no picture in every frame: while only
// it moves, pictures come at least two frames apart.
TEST_F(Bus, TheTrafficBehindThePanelIsDrawnThirtyTimesASecondAtMost) {
    Lose();
    game.WaitUntil([this] { return lock->IsCarLoopRunning(); }, 5s, "the traffic");
    game.Wait(2s);
    const std::vector<int> drawn = game.FramesDrawn(600);
    ASSERT_GE(drawn.size(), 100U) << "the cars go by";
    EXPECT_GE(game.FewestFramesBetween(drawn), 2) << "frames between pictures";
}

class SolvedBus : public Bus {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission8", {{kSolvedKey, "1"}});
        Bus::SetUp();
    }
};

// Solved in an earlier visit, the close-up opens on the empty stop, with no game to lose.
TEST_F(SolvedBus, OpensOnTheEmptyStop) {
    game.Wait(20s);
    EXPECT_TRUE(lock->Passengers().empty());
    EXPECT_FALSE(lock->IsAnswering());
    EXPECT_FLOAT_EQ(BusX(), -800);
    EXPECT_FALSE(game.IsShown("C8Bus/Answers"));
    EXPECT_FALSE(game.IsShown("C8Bus/C8BusGameOver"));
    EXPECT_TRUE(game.IsShown("Window_Bag"));
    EXPECT_EQ(openings, 0);
}

}  // namespace
}  // namespace Hollowmere
