// The hall floor: its checks in their order, the three layouts proved by a search over every full floor, and the
// close-up played as a player would, with its drawing.

#include <algorithm>
#include <set>
#include <string>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch8/hall_floor.h"
#include "game/chapters/ch8/hall_floor_layouts.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch8Layouts;
using Lock = C8OthelloLock;
using Grid = TwoColourGrid;

/// The hall floor's close-up, as the hall's scene gives it. The tiles are drawn as the first layout's solution, which
/// is what a floor solved in an earlier visit shows.
constexpr char kHallFloor[] =
    R"({ "use": "common/lock", "with": { "rules": "8_341" }, "name": "Lock", "art": "hall_floor.svg",
  "size": [760, 500], "ComponentReset": {},
  "C8OthelloLock": { "m_OpreationName": "C8HallFloorLock", "m_Triggers": "Floor/Tile*", "m_SpriteImage": "Floor/Tile*",
    "m_BackImage": "Floor/Set*", "m_ErrorImage": ["Lines/Row*", "Lines/Column*"], "m_ErrorLight": "LampLit",
    "m_Sprites": ["tile_bare", "tile_red", "tile_green"], "m_GetItemNames": "QNW_8H_Charger" },
  "children": [
    { "sprite": "ground", "Image": { "touch": false } },
    { "name": "Floor", "children": [
      { "name": "Set", "sprite": "tile_set", "active": false, "Image": { "touch": false },
        "grid": { "count": 36, "columns": 6, "step": [64, -64] } },
      { "name": "Tile", "sprite": "tile_$value", "Button": { "pressedTint": "#fff" },
        "grid": { "columns": 6, "step": [64, -64], "each": [
          "red", "red", "green", "green", "red", "green", "red", "green", "red", "red", "green", "green",
          "green", "red", "red", "green", "green", "red", "red", "green", "green", "red", "red", "green",
          "green", "red", "green", "green", "red", "red", "green", "green", "red", "red", "green", "red"] } } ] },
    { "name": "Lines", "children": [
      { "name": "Row", "sprite": "line_row", "active": false, "Image": { "touch": false }, "grid": { "count": 6, "step": [0, -64] } },
      { "name": "Column", "sprite": "line_column", "active": false, "Image": { "touch": false }, "grid": { "count": 6, "step": [64, 0] } } ] },
    { "name": "Card", "sprite": "card", "Image": { "touch": false }, "children": [
      { "name": "Rules", "zone": "rules_zone", "SetTextId": { "textId": "8_341" },
        "Text": { "color": "#2b2622", "align": "TopLeft", "bestFit": true, "minSize": 11, "maxSize": 21, "lineSpacing": 1.1 } } ] },
    { "name": "LampLit", "sprite": "lamp_lit", "active": false, "Image": { "touch": false } } ] })";

/// A floor written row by row, as six groups of six digits.
Floor FloorOf(std::string_view rows) {
    // Zero filling matters: a string with fewer than 36 digits leaves the cells after it bare (0).
    // In a floor 1 is red and 2 is green, the order of the scene's m_Sprites.
    Floor floor{};
    int cell = 0;
    for (const char digit : rows) {
        // Only the digits 0 to 2 move to the next cell, so the spaces between groups are there for
        // the reader. In "112212 121122" the second group starts at cell 6, the left end of row 1.
        // A string must not hold more than 36 such digits.
        if (digit >= '0' && digit <= '2') floor[cell++] = digit - '0';
    }
    return floor;
}

// The cases also fix the order of the checks: runs of three first, then repeats, then balance. In
// the column 1 greens case row 4 also repeats the top row, yet only the run is reported. In the
// column 4 case the top row, 121211, has four reds, yet only the repeat is.
TEST(HallFloorRules, AFullFloorIsJudgedByTheFirstCheckThatFailsAndOnlyTheTopRowAndLeftColumnMayNotRepeat) {
    struct Case {
        const char* what;
        const char* floor;
        // The lines expected to be in error: 0 to 5 are rows from the top, 6 to 11 columns from
        // the left, so 7 is column 1. A run or a lost balance names a single line, a repeat names
        // both. Empty means that the floor passes.
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"a stored solution", "112212 121122 211221 122112 212211 221121", {}},
        {"another floor that passes", "122121 211212 112122 121221 212112 221211", {}},
        {"rows 2 and 3 alike, neither the top one", "221121 212112 121221 121221 212112 112212", {}},
        {"three reds in row 2, and columns out of balance: the run first",
         "221221 112112 111122 222221 112212 221121",
         {2}},
        {"three greens down column 1", "221211 112121 221121 121212 221211 112122", {7}},
        {"row 4 repeats the top row", "122121 212211 121122 212212 122121 121212", {0, 4}},
        {"column 4 repeats the left one", "121211 212122 221221 112112 221221 112112", {6, 10}},
        {"row 1 has four reds", "211221 121211 112122 221121 112212 122112", {1}},
        {"column 1 has four reds", "112212 121221 212112 212112 121221 212112", {7}},
    };
    for (const auto& [what, floor, lines] : cases) EXPECT_EQ(Grid::Errors(FloorOf(floor)), lines) << what;
}

TEST(HallFloorLayouts, EachStartsUnsolvedAndHasOneFloorThatPassesItsStoredSolution) {
    // From a floor with no tile set, the search has to yield every full floor that passes. The
    // uniqueness proof below filters this list, so its size is asserted before it is used.
    const std::vector<Floor> passing = Grid::Fillings(Floor{});
    ASSERT_EQ(passing.size(), 6836u) << "every full floor that passes the checks";
    for (const Floor& floor : passing) ASSERT_EQ(Grid::Errors(floor), std::vector<int>{});

    for (int layout = 0; layout < kFloorLayouts; ++layout) {
        SCOPED_TRACE(fmt::format("layout {}", layout));
        const Floor& start = kFloorStarts[layout];
        const Floor& solution = kFloorSolutions[layout];
        EXPECT_TRUE(Has(start, 0)) << "a layout with no loose tile starts solved";
        EXPECT_EQ(Grid::Errors(solution), std::vector<int>{});
        std::vector<Floor> agreeing;
        std::ranges::copy_if(passing, std::back_inserter(agreeing), [&](const Floor& floor) {
            for (int cell = 0; cell < kFloorCells; ++cell) {
                // A bare cell in the start rules nothing out; a set one drops each floor that has
                // the other colour there.
                if (start[cell] != 0 && start[cell] != floor[cell]) return false;
            }
            return true;
        });
        // Comparing whole lists proves two things at once: the stored solution agrees with the set
        // tiles, and no second floor does. The next check reaches the same answer by searching
        // from the start itself, without the filter.
        EXPECT_EQ(agreeing, std::vector<Floor>{solution});
        EXPECT_EQ(Grid::Fillings(start), std::vector<Floor>{solution}) << "the search that the skip-free player meets";

        // Read as "no two lines alike", the rules give the same floor.
        std::set<std::vector<int>> rows, columns;
        // Grid::Errors compares lines only with the top row and the left column, so this check is
        // stricter. A set drops duplicates, so six entries mean six different lines.
        for (int line = 0; line < kFloorSide; ++line) {
            std::vector<int> row, column;
            for (int at = 0; at < kFloorSide; ++at) {
                row.push_back(solution[line * kFloorSide + at]);
                column.push_back(solution[at * kFloorSide + line]);
            }
            rows.insert(row);
            columns.insert(column);
        }
        EXPECT_EQ(rows.size(), 6u);
        EXPECT_EQ(columns.size(), 6u);

        const Grid grid = Grid::Laid(start);
        const auto taps = grid.Solve();
        ASSERT_TRUE(taps);
        // The taps are replayed on a copy, which shows that the stored solution can be reached by
        // play and not only by filling in cells.
        Grid played = grid;
        for (const int cell : *taps) played.Play(cell);
        EXPECT_EQ(played.cells, solution);
    }
}

// Kept apart from the HallFloor fixture, whose SetUp opens the lock at once: here the save has to
// be written before the close-up opens.
class SolvedHallFloor : public Testing::Chapter8Bench {};

TEST_F(SolvedHallFloor, AFloorSolvedOnAnEarlierVisitShowsEveryTileLaidAndTakesNoTap) {
    game.PrepareSave("Hollowmere_Mission8", {{"C8HallFloorLock", "1"}});
    OpenLock(kHallFloor);
    const Lock* lock = game.Get<Lock>("Lock");
    for (int cell = 0; cell < kFloorCells; ++cell) {
        // The expected colours are those of layout 0, because the scene draws its tiles as that
        // layout's solution. A change to the first stored solution needs the same change in the
        // scene's tile list.
        EXPECT_EQ(lock->m_SpriteImage[cell]->GetSprite()->name,
                  kFloorSolutions[0][cell] == 1 ? "hall_floor/tile_red" : "hall_floor/tile_green");
        EXPECT_FALSE(lock->m_Triggers[cell]->TakesTouches());
    }
}

class HallFloor : public Testing::Chapter8Bench {
protected:
    void SetUp() override {
        OpenLock(kHallFloor);
        lock = game.Get<Lock>("Lock");
        // Read from the open lock, not assumed, so that the tests below hold for whichever layout
        // it shows.
        layout = lock->CurrentLayout();
    }
    std::string Tile(int cell) const { return fmt::format("Lock/Floor/Tile{}", cell); }
    std::string SpriteOf(int cell) const { return lock->m_SpriteImage[cell]->GetSprite()->name; }
    // Finds the cell of a loose tile by its rank, counted from 0, or -1 if the layout has fewer.
    // It looks at the stored start and not at the floor in play, so the answer stays the same
    // after taps.
    int Loose(int which) const {
        for (int cell = 0; cell < kFloorCells; ++cell) {
            // The count goes down only at bare cells, because && skips the right side elsewhere.
            // With which = 2, two bare cells are passed and the third is returned.
            if (kFloorStarts[layout][cell] == 0 && which-- == 0) return cell;
        }
        return -1;
    }
    /// Taps each loose tile until it shows its colour in `floor`; the last tap fills the floor.
    void Lay(const Floor& floor) {
        // `floor` must keep the layout's set tiles, since those never turn and the loop would not
        // end. A bare tile needs one tap for red and two for green; a green one gets to red in
        // two, through bare.
        for (int cell = 0; cell < kFloorCells; ++cell) {
            while (lock->m_MyKey[cell] != floor[cell]) game.TapWhenReady(Tile(cell));
        }
        // Long enough for the verdict to show, and short enough that a failed floor is still
        // flickering when the test looks at it.
        game.Wait(0.1s);
    }
    void ExpectLit(const std::vector<int>& lines) const {
        // The scene lists the row images before the column ones, so an image's index is the line
        // number that Grid::Errors gives. All twelve are checked, so a line lit by mistake fails
        // too.
        for (int line = 0; line < 12; ++line)
            EXPECT_EQ(lock->m_ErrorImage[line]->GetNode()->IsActive(), Has(lines, line)) << "line " << line;
    }

    Lock* lock = nullptr;
    int layout = 0;
};

TEST_F(HallFloor, ALooseTileTurnsBareRedGreenAndBareWhileASetTileTakesNoTap) {
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kFloorStarts[layout].begin(), kFloorStarts[layout].end()));
    const int loose = Loose(0);
    for (const char* sprite : {"hall_floor/tile_red", "hall_floor/tile_green", "hall_floor/tile_bare"}) {
        game.Tap(Tile(loose));
        EXPECT_EQ(SpriteOf(loose), sprite);
    }
    EXPECT_EQ(lock->m_MyKey[loose], 0);

    // The first tile that is set red, hence the 1 and the red sprite expected below.
    const int set = IndexOf(kFloorStarts[layout], 1);
    EXPECT_TRUE(game.IsShown(fmt::format("Lock/Floor/Set{}", set)));
    EXPECT_FALSE(game.IsShown(fmt::format("Lock/Floor/Set{}", loose)));
    EXPECT_FALSE(game.CanTap(Tile(set)));
    // Calls the handler directly, past the button that takes no touch, to show that the lock
    // itself refuses the tap.
    lock->Btn_TriggerClick(set);
    EXPECT_EQ(lock->m_MyKey[set], 1) << "a set tile keeps its colour";
    EXPECT_EQ(SpriteOf(set), "hall_floor/tile_red");
}

TEST_F(HallFloor, AFloorThatFailsLightsItsLinesAndTheLampAndOneThatPassesOpensItOnce) {
    // Every loose tile red: full, and wrong.
    Floor allRed = kFloorStarts[layout];
    // Set tiles keep their colour and only bare ones turn red, so Lay can reach this floor by
    // taps.
    for (int& cell : allRed) cell = cell == 0 ? 1 : cell;
    Lay(allRed);
    const std::vector<int> lines = Grid::Errors(allRed);
    // If this floor passed, the lock would open and there would be no lit line to test.
    ASSERT_FALSE(lines.empty());
    ExpectLit(lines);
    EXPECT_TRUE(lock->m_ErrorLight->IsActive());
    EXPECT_TRUE(game.IsInputBlocked());
    game.Wait(1s);
    EXPECT_FALSE(game.IsInputBlocked());
    ExpectLit({});
    EXPECT_TRUE(lock->m_ErrorLight->IsActive()) << "the flicker ends with the lamp lit";
    EXPECT_FALSE(game.IsDone("C8HallFloorLock"));

    Lay(kFloorSolutions[layout]);
    EXPECT_TRUE(game.IsDone("C8HallFloorLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.HasItem("QNW_8H_Charger"));
    const int loose = Loose(0);
    // Again past the button: neither the key nor the count of openings may change once the floor
    // is solved.
    lock->Btn_TriggerClick(loose);
    EXPECT_EQ(lock->m_MyKey[loose], kFloorSolutions[layout][loose]) << "a solved floor takes no tap";
    EXPECT_FALSE(game.CanTap(Tile(loose)));
    EXPECT_EQ(openings, 1);
}

TEST_F(HallFloor, AResetReturnsToTheLayoutAndASkipLaysTheSolutionSetFast) {
    for (int which = 0; which < 3; ++which) game.Tap(Tile(Loose(which)));
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kFloorStarts[layout].begin(), kFloorStarts[layout].end()));
    EXPECT_EQ(SpriteOf(Loose(0)), "hall_floor/tile_bare");

    // The flag goes up before LockOpen, so that the opening counts as a skip and saves the UseSkip
    // key checked below.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8HallFloorLockUseSkip"));
    EXPECT_EQ(openings, 1);
    const std::vector<int> solution(kFloorSolutions[layout].begin(), kFloorSolutions[layout].end());
    EXPECT_EQ(lock->m_MyKey, solution);
    // The skip overwrites the lock's own copy of the start, so the expected values here come from
    // the stored layouts.
    EXPECT_EQ(lock->m_InitKeys[layout].Array, solution) << "a reset after the skip would show the solution";
    for (int cell = 0; cell < kFloorCells; ++cell) {
        EXPECT_FALSE(lock->m_Triggers[cell]->TakesTouches()) << cell;
        // The set mark now shows on all 36 cells, also on those that began loose.
        EXPECT_TRUE(game.IsShown(fmt::format("Lock/Floor/Set{}", cell))) << cell;
        EXPECT_EQ(SpriteOf(cell), solution[cell] == 1 ? "hall_floor/tile_red" : "hall_floor/tile_green") << cell;
    }
}

}  // namespace
}  // namespace Hollowmere
