// The pavilion's bench: loose matchsticks mend the figures 8 1 9, whose order marks then give the match code box its
// order of 8 1 9 4 1 6.

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/matchsticks.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Builds a bench, a code box and a main view as one scene, then drags sticks as a player would and
// reads the results from both locks. The bench lock holds the sticks and gaps, and it also sets
// six marks, three on itself and three on the code box. The code box holds the digits and the
// order those marks must agree with. Open() has to run first in each test, since it writes the
// save, loads the scene and fills the lock pointers.
constexpr char kPips[] = R"(["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"])";

// Two poses of one matchstick: where it lies at the start, and the gap listed at the same index.
// The pairing is not binding in play, as a stick fits whichever gap is free.
struct Stick {
    Vec2 loose;
    float looseRotation;
    Vec2 gap;
    float gapRotation;
};
// The gaps stand at least 100 units apart, so a stick dropped close to one is not close to
// another.
const std::vector<Stick> kSticks{
    {{160, -150}, 30, {-100, 40}, 90}, {{220, -150}, -20, {0, 90}, 0}, {{280, -150}, 10, {100, 40}, 90}};

// Makes three nodes, the name followed by 0 to 2, one for each group of figures.
std::string Figures(const char* name) {
    return fmt::format(R"({{"name": "{}", "size": 40, "pos": [-100, 150], "grid": {{"count": 3, "step": [60, 0]}}}})",
                       name);
}

/// The tips close-up stands before the code box, whose order it still reads.
std::string BenchScene() {
    std::vector<std::string> sticks;
    for (int i = 0; i < Count(kSticks); ++i) {
        const Stick& stick = kSticks[i];
        // The loose pose goes to the node itself and the gap pose to the component, so the lock
        // has to move the stick to bring the two together.
        sticks.push_back(fmt::format(
            R"({{"name": "Stick{}", "size": [12, 50], "pos": [{}, {}], "rot": {}, "Image": {{}},
                "M7PMatchStick": {{"m_GapPos": [{}, {}], "m_GapRotation": {}}}}})",
            i, stick.loose.x, stick.loose.y, stick.looseRotation, stick.gap.x, stick.gap.y, stick.gapRotation));
    }
    // The arguments follow the order of the plain braces: sprites, sticks, then bench and lid
    // figures for the code box, and the same pair again for the main view. m_ByteImage lists the
    // marks by figure, so entries 3 to 5 lie on the code box. The sticks stand in the third list
    // of m_MatchArray, the group whose bench figures the first test expects to be active.
    return fmt::format(
        R"({{"name": "Opener", "size": 50, "pos": [0, 250], "Button": {{"onClick": "Lock.Btn_Open"}}}},
        {{"name": "Lock", "size": [700, 460], "ComponentSkip": {{}}, "ComponentReset": {{}},
          "M7PMatchTipsLock": {{"m_OpreationName": "C7MatchSticksLock", "m_Lock": "Code",
              "m_completeLastOpreationNameTouch": "TouchQNW_7P_Matchsticks", "m_TouchFailChatId": "",
              "m_TouchFailTipsId": "7_326", "m_MatchArray": [[], [], ["Stick0", "Stick1", "Stick2"]],
              "m_ByteImage": ["Mark0", "Mark1", "Mark2", "Code/Pips0", "Code/Pips1", "Code/Pips2"],
              "m_ByteSprite": {}}},
          "children": [{}, {{"name": "Mark", "size": 16, "pos": [-100, -20], "Image": {{"touch": false}},
                             "grid": {{"count": 3, "step": [100, 0]}}}}]}},
        {{"name": "Code", "size": [600, 400],
          "M7PMatchPasswordLock": {{"m_OpreationName": "C7MatchCodeLock", "m_Triggers": "Key*", "m_Key": [0, 0, 0, 0, 0, 1],
              "m_ItemSpace": 50, "m_ContentTrans": "Strip*", "m_NumberObject1": "Bench*", "m_NumberObject2": "Lid*",
              "m_MainNumberObject1": "Main/Bench*", "m_MainNumberObject2": "Main/Lid*"}},
          "children": [
            {{"name": "Key", "size": 36, "pos": [-240, -160], "Image": {{}}, "Button": {{}},
              "grid": {{"count": 6, "step": [40, 0]}}}},
            {{"name": "Strip", "grid": {{"count": 6, "step": [40, 0]}}}}, {}, {},
            {{"name": "Pips", "size": 16, "pos": [100, 100], "Image": {{"touch": false}},
              "grid": {{"count": 3, "step": [40, 0]}}}}]}},
        {{"name": "Main", "children": [{}, {}]}})",
        kPips, fmt::join(sticks, ", "), Figures("Bench"), Figures("Lid"), Figures("Bench"), Figures("Lid"));
}

class Matchsticks : public Testing::Chapter7Bench {
protected:
    using Values = Testing::GameHarness::Values;

    // The default save has the bundle already on the bench. Passing an empty save leaves the
    // sticks locked in place.
    void Open(const Values& save = {{"TouchQNW_7P_Matchsticks", "1"}}) {
        game.PrepareSave("Hollowmere_Mission7", save);
        OpenRoom(R"("MPanelBase": {})", BenchScene());
        lock = game.Get<M7PMatchTipsLock>("Lock");
        code = game.Get<M7PMatchPasswordLock>("Code");
        // The counter is added before the close-up opens, so a completion during the opening would
        // be counted too.
        lock->m_CompleteCall.Add([this] { ++openings; });
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }
    static std::string StickPath(int stick) { return fmt::format("Lock/Stick{}", stick); }
    Vec2 At(int stick) const { return game.Find(StickPath(stick))->AnchoredPosition(); }
    float Turn(int stick) const { return game.Find(StickPath(stick))->Rotation(); }
    /// Drops the stick that far off the gap.
    void DropAt(int stick, Vec2 to) {
        // The drag is relative, so it is measured from where the stick is now. This works alike
        // for a loose stick and for one already in a gap.
        game.DragBy(StickPath(stick), to - At(stick), 8);
        game.Wait(0.1s);
    }
    /// The mark under figure `figure` of 8 1 9 4 1 6.
    const Image* Mark(int figure) const {
        // Figures 0 to 2 are marked on the bench and 3 to 5 on the code box: figure 4 is
        // Code/Pips1.
        return game.Get<Image>(figure < 3 ? fmt::format("Lock/Mark{}", figure)
                                          : fmt::format("Code/Pips{}", figure - 3));
    }
    float MarkAlpha(int figure) const { return Mark(figure)->Alpha(); }
    void ExpectSticksLoose() const {
        for (int stick = 0; stick < Count(kSticks); ++stick) {
            EXPECT_EQ(At(stick), kSticks[stick].loose) << stick;
            EXPECT_FLOAT_EQ(Turn(stick), kSticks[stick].looseRotation) << stick;
        }
    }

    M7PMatchTipsLock* lock = nullptr;
    M7PMatchPasswordLock* code = nullptr;
};

TEST_F(Matchsticks, TheCodeIsAlwaysTheBenchsAndTheLidsFiguresAndEachMarkNamesItsPosition) {
    Open();
    EXPECT_EQ(code->GroupDigits(),
              (std::vector<int>(Ch7Layouts::kMatchDigits.begin(), Ch7Layouts::kMatchDigits.end())));
    // Taken as a copy because it is sorted further down, after the loop has used it in its real
    // order.
    std::vector<int> order = code->m_Byte;
    for (int position = 0; position < 6; ++position) {
        // The order holds figure indexes, not digits. If order[0] is 3, the key begins with the 4
        // of 8 1 9 4 1 6, and the mark at that figure shows sprite 0. The digit 1 occurs twice, so
        // an index is needed to tell the two apart.
        EXPECT_EQ(code->m_Key[position], Ch7Layouts::kMatchDigits[order[position]]) << position;
        EXPECT_EQ(Mark(order[position])->GetSprite(), lock->m_ByteSprite[position]) << position;
    }
    std::ranges::sort(order);
    // Sorted, the order must be 0 to 5, so each figure is used once and none is left out.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (const char* copy : {"Code", "Main"}) {
        for (int group = 0; group < 3; ++group) {
            EXPECT_EQ(game.Find(fmt::format("{}/Bench{}", copy, group))->IsActive(), group == 2) << copy << group;
            EXPECT_EQ(game.Find(fmt::format("{}/Lid{}", copy, group))->IsActive(), group == 1) << copy << group;
        }
    }
    for (int figure = 0; figure < 6; ++figure)
        EXPECT_EQ(MarkAlpha(figure), 0.f) << "no mark before the figures are whole";
}

TEST_F(Matchsticks, SticksFitAnyFreeGapNearThemAndTheLastOpensItAndShowsTheMarks) {
    Open();
    // This lands at (60, 90), 60 units from gap 1 and about 64 from gap 2, and neither takes the
    // stick.
    DropAt(0, kSticks[1].gap + Vec2(60, 0));
    EXPECT_EQ(lock->Gaps(), (std::vector<int>{-1, -1, -1})) << "too far from any gap, it lies where it fell";
    DropAt(0, kSticks[1].gap + Vec2(15, -15));
    EXPECT_EQ(At(0), kSticks[1].gap);
    EXPECT_FLOAT_EQ(Turn(0), kSticks[1].gapRotation);
    DropAt(1, kSticks[1].gap + Vec2(5, 5));
    // Gaps() is indexed by gap and holds the stick's number, with -1 for empty: here gap 1 holds
    // stick 0.
    EXPECT_EQ(lock->Gaps(), (std::vector<int>{-1, 0, -1})) << "a gap holds one stick";
    DropAt(1, kSticks[0].gap);
    DropAt(0, kSticks[2].gap + Vec2(-10, 0));
    EXPECT_EQ(lock->Gaps(), (std::vector<int>{1, -1, 0})) << "a fitted stick can be pulled out again";
    EXPECT_FALSE(game.IsDone("C7MatchSticksLock"));

    // Stick 1 is in gap 0 and stick 0 in gap 2, so the figures become whole although no stick is
    // in the gap of its own index.
    DropAt(2, kSticks[1].gap);
    EXPECT_TRUE(game.IsDone("C7MatchSticksLock"));
    EXPECT_EQ(openings, 1);
    for (int figure = 0; figure < 6; ++figure) EXPECT_EQ(MarkAlpha(figure), 1.f) << figure;
    DropAt(2, {0, -100});
    EXPECT_EQ(At(2), kSticks[1].gap) << "whole figures stay whole";

    game.CloseCloseUp();
    game.OpenCloseUp("Opener");
    EXPECT_EQ(At(2), kSticks[1].gap) << "closing a solved bench leaves its sticks in their gaps";
    EXPECT_EQ(openings, 1);
}

TEST_F(Matchsticks, ClosingOrResettingPutsTheSticksBackWhereTheyLay) {
    Open();
    DropAt(0, kSticks[0].gap);
    // One stick is fitted, one is moved but loose and one is untouched, so the reset has to deal
    // with all three states.
    DropAt(1, {0, -60});
    lock->LockReset();
    ExpectSticksLoose();
    EXPECT_EQ(lock->Gaps(), (std::vector<int>{-1, -1, -1}));

    DropAt(2, kSticks[2].gap);
    // No reset is called this time: closing the unsolved bench must put the stick back by itself.
    game.CloseCloseUp();
    game.OpenCloseUp("Opener");
    ExpectSticksLoose();
    EXPECT_EQ(lock->Gaps(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(Matchsticks, TheSticksWaitForTheBundleAndASkipFitsThemAndShowsTheMarks) {
    Open({});
    DropAt(0, kSticks[0].gap);
    EXPECT_EQ(At(0), kSticks[0].loose) << "no stick moves before the bundle is on the bench";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_326"));

    // The bundle is still missing from the save, and the skip must work without it. The flag is
    // set before LockOpen() so that the opening runs as a skip.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int stick = 0; stick < 3; ++stick) EXPECT_EQ(At(stick), kSticks[stick].gap) << stick;
    for (int figure = 0; figure < 6; ++figure) EXPECT_EQ(MarkAlpha(figure), 1.f) << figure;
}

TEST_F(Matchsticks, ASolvedBenchIsShownWholeWithItsMarks) {
    // The saved lock alone is enough to show the bench whole. Which stick filled which gap is not
    // in this save, so each is expected in the gap of its own index.
    Open({{"C7MatchSticksLock", "1"}});
    for (int stick = 0; stick < 3; ++stick) EXPECT_EQ(At(stick), kSticks[stick].gap) << stick;
    for (int figure = 0; figure < 6; ++figure) EXPECT_EQ(MarkAlpha(figure), 1.f) << figure;
}

}  // namespace
}  // namespace Hollowmere
