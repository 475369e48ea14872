// The fair's lantern frame: nineteen lamps recoloured by seven buttons, scrambled from the plate's pattern by presses.

#include <deque>
#include <optional>
#include <unordered_map>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/colour_cells.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;
using Lock = M7GFChangeColorLock;

// Wraps each button's list of cells in the CustomArrays that ChangeKey and LanternBoard take. The
// board is given a pointer to the result, so callers hold it in a local that outlives the board.
std::vector<CustomArrays> Lists() {
    std::vector<CustomArrays> lists;
    for (const std::vector<int>& cells : kLanternLists) lists.push_back({cells});
    return lists;
}

// m_MoveArray is written from the same kLanternLists that Presses searches with, so a route found
// there holds for the lock in the scene.
std::string LanternFrameScene() {
    std::vector<std::string> lists;
    for (const std::vector<int>& cells : kLanternLists) lists.push_back(fmt::format("[{}]", fmt::join(cells, ", ")));
    return fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7GFChangeColorLock": {{"m_OpreationName": "C7LanternFrameLock", "m_Triggers": "Button*",
            "m_ColorImage": "Lamp*", "m_MainColorImage": "Main/Lamp*", "m_MoveArray": [{}],
            "m_ColorSprite": ["marks/a", "marks/b", "marks/c"], "m_ColorButtonSprite": ["marks/d", "marks/e", "marks/f"]}},
        "children": [
          {{"name": "Button", "size": 40, "pos": [-300, -200], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 7, "columns": 7, "step": [60, 0]}}}},
          {{"name": "Lamp", "size": 30, "pos": [-300, 0], "Image": {{"touch": false}},
            "grid": {{"count": 19, "columns": 10, "step": [40, 40]}},
            "children": [{{"name": "Text", "size": 20, "Text": {{"text": ""}}}}]}},
          {{"name": "Main", "pos": [0, 150], "children": [{{"name": "Lamp", "size": 30, "pos": [-300, 0],
            "Image": {{}}, "grid": {{"count": 19, "columns": 19, "step": [30, 0]}},
            "children": [{{"name": "Text", "size": 20, "Text": {{"text": ""}}}}]}}]}}]}})",
                       fmt::join(lists, ", "));
}

// Reads the colours as one base-3 number, first cell highest: {1, 0, 2} gives 1*9 + 0*3 + 2 = 11.
// Codes are unique only for colours 0 to 2 in lists of one length. Nineteen cells stay below 3^19
// = 1162261467, which fits a 32-bit int.
int Code(const std::vector<int>& colours) {
    int code = 0;
    for (const int colour : colours) code = code * 3 + colour;
    return code;
}

/// The shortest presses from `from` to the plate's pattern, by a breadth-first search over the frame's own rule.
std::vector<int> Presses(const std::vector<int>& from) {
    const std::vector<int> key(kLanternKey.begin(), kLanternKey.end());
    const std::vector<CustomArrays> lists = Lists();
    // Maps a colouring to the one before it and the button pressed between them. The start has -1
    // for both, which ends the walk back below.
    std::unordered_map<int, std::pair<int, int>> came{{Code(from), {-1, -1}}};
    std::deque<std::vector<int>> open{from};
    while (!open.empty() && open.front() != key) {
        const std::vector<int> state = open.front();
        open.pop_front();
        for (int button = 0; button < kLanternButtons; ++button) {
            std::vector<int> next = state;
            Lock::ChangeKey(next, lists, button);
            // emplace refuses a code already present, so a colouring is queued once, by its first
            // and therefore shortest route, and the search comes to an end.
            if (came.emplace(Code(next), std::pair{Code(state), button}).second) open.push_back(next);
        }
    }
    // {-1} means out of reach, and differs from the empty list, which means that `from` is already
    // the pattern.
    if (open.empty()) return {-1};
    std::vector<int> presses;
    for (int at = Code(key); came.at(at).first >= 0; at = came.at(at).first)
        presses.insert(presses.begin(), came.at(at).second);
    return presses;
}

TEST(LanternFrameRule, AButtonKeepsItsOwnColourSwapsTheOtherTwoAndASecondPressUndoesTheFirst) {
    struct Case {
        int button, cell, becomes;
    };
    // `button` is a colour here, 0 to 2, not one of the seven places. The three numbers of a case
    // add up to a multiple of 3: 2 turns 0 into 1 (2 + 0 + 1 = 3) and leaves 2 alone (2 + 2 + 2 =
    // 6).
    for (const auto [button, cell, becomes] : {Case{2, 0, 1}, Case{2, 1, 0}, Case{2, 2, 2}, Case{0, 0, 0},
                                               Case{0, 1, 2}, Case{0, 2, 1}, Case{1, 1, 1}, Case{1, 0, 2}}) {
        EXPECT_EQ(Lock::SetColor(button, cell), becomes) << button << " on " << cell;
    }
    const std::vector<CustomArrays> lists = Lists();
    std::vector<int> key(kLanternKey.begin(), kLanternKey.end());
    for (int button = 0; button < kLanternButtons; ++button) {
        std::vector<int> once = key;
        Lock::ChangeKey(once, lists, button);
        EXPECT_NE(once, key) << "button " << button << " changes the pattern";
        // As this lamp keeps its colour, the second press makes the same swap again and so undoes
        // the first.
        EXPECT_EQ(once[kLanternButtonCells[button]], key[kLanternButtonCells[button]]) << "its own lamp stays";
        Lock::ChangeKey(once, lists, button);
        EXPECT_EQ(once, key) << "button " << button << " twice";
    }
}

// The frame has about a million colourings within reach, more than a search from the scramble alone may visit; the
// colourings fourteen presses away are found all the same, in no more presses than made them.
TEST(LanternFrameRule, EvenAFarScrambleIsSolvedByTheBoardsSearch) {
    const std::vector<CustomArrays> lists = Lists();
    const std::vector<int> key(kLanternKey.begin(), kLanternKey.end());
    for (const std::vector<int>& scramble : {std::vector<int>{}, std::vector<int>{4}, std::vector<int>{2, 5, 2},
                                             std::vector<int>{0, 1, 0, 1, 0, 2, 3, 4, 0, 6, 0, 1, 2, 5}}) {
        SCOPED_TRACE(fmt::format("{}", scramble));
        LanternBoard board{key, key, &lists};
        for (const int button : scramble) board.Play(button);
        const std::optional<std::vector<int>> presses = Rules::Solve(board);
        ASSERT_TRUE(presses);
        // A press is its own inverse, so the scramble played backward is already a solution: {2,
        // 5, 2} cannot need more than three presses, and the empty scramble needs none.
        EXPECT_LE(presses->size(), scramble.size());
        for (const int button : *presses) board.Play(button);
        EXPECT_TRUE(board.IsSolved());
    }
}

class LanternFrame : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(LanternFrameScene());
        lock = game.Get<Lock>("Lock");
    }
    // Waits only 0.05 seconds, so a second Press lands while the first one's lamps still fade.
    // Tests that want the fade over wait 0.7 seconds more.
    void Press(int button) {
        game.Tap(fmt::format("Lock/Button{}", button));
        game.Wait(0.05s);
    }
    void ExpectPicturesAgree() const {
        for (int cell = 0; cell < kLanternCells; ++cell) {
            const int colour = lock->m_MyKey[cell];
            // Cells that hold a button take their pictures from m_ColorButtonSprite, the rest from
            // m_ColorSprite: colour 1 is marks/e on a button's cell and marks/b elsewhere.
            const char* sprites = Has(kLanternButtonCells, cell) ? "def" : "abc";
            for (const std::string copy : {"Lock/Lamp", "Lock/Main/Lamp"}) {
                const std::string path = fmt::format("{}{}", copy, cell);
                EXPECT_EQ(game.Get<Image>(path)->GetSprite()->name, fmt::format("marks/{}", sprites[colour])) << path;
                EXPECT_EQ(game.Get<Text>(path + "/Text")->GetText(), std::to_string(colour)) << path;
            }
            // Full alpha shows that no lamp was left halfway through a fade.
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Lamp{}", cell))->Alpha(), 1) << cell;
        }
    }

    Lock* lock = nullptr;
};

TEST_F(LanternFrame, TheScrambleIsUndoneByPressesAndTheLastPressOpensItOnceItsFadeEnds) {
    const std::vector<int> start = lock->m_MyKey;
    ExpectPicturesAgree();
    std::vector<int> presses = Presses(start);
    ASSERT_NE(presses, std::vector<int>{-1});
    if (presses.empty()) presses = {3, 3};  // a scramble may come back to the pattern: it opens only on a press
    EXPECT_FALSE(game.IsDone("C7LanternFrameLock"));

    // A press during the fade counts as a touch and changes nothing.
    Press(presses[0]);
    const std::vector<int> pressed = lock->m_MyKey;
    // A route of one press has no presses[1], so button 0 is tapped instead; either must be
    // refused.
    Press(presses.size() > 1 ? presses[1] : 0);
    EXPECT_EQ(lock->m_MyKey, pressed);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 2);
    game.Wait(0.7s);
    EXPECT_FALSE(lock->IsAction());
    ExpectPicturesAgree();

    // Starts at 1 because presses[1] was refused during the fade and still has to be played.
    for (size_t at = 1; at < presses.size(); ++at) {
        // A shortest route meets the pattern only at its last press, so the lock must still be
        // shut before each of these.
        EXPECT_FALSE(game.IsDone("C7LanternFrameLock"));
        Press(presses[at]);
        game.Wait(0.7s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7LanternFrameLock"));
    EXPECT_EQ(openings, 1);
    lock->Btn_TriggerClick(0);
    game.Wait(0.7s);
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kLanternKey.begin(), kLanternKey.end())) << "solved, it takes no press";
    EXPECT_EQ(openings, 1);
}

TEST_F(LanternFrame, AResetOrASkipDuringAPressEndsItWithThePictureAndColoursInAgreement) {
    const std::vector<int> start = lock->m_MyKey;
    Press(2);
    game.Wait(0.1s);
    // About 0.15 seconds after the tap the fade is still running. The reset must bring back the
    // colours, the pictures and the alpha, and clear IsAction.
    lock->LockReset();
    game.Wait(0.05s);
    EXPECT_EQ(lock->m_MyKey, start);
    EXPECT_FALSE(lock->IsAction());
    ExpectPicturesAgree();
    Press(2);
    game.Wait(0.7s);
    // A lock left busy by the reset would have ignored this press.
    EXPECT_NE(lock->m_MyKey, start) << "the next press is taken";

    Press(4);
    game.Wait(0.4s);
    // Set before LockOpen, so that the lock opens as skipped. It must drop the running press, open
    // once and end on the pattern, whatever colours the presses had left.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kLanternKey.begin(), kLanternKey.end()));
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
