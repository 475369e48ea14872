/*
 * Holds the rules of the patchwork sudoku and the lock on which the player fills one in. The rules
 * work on a plain value: Candidates feeds both Moves and Solve, and IsWellFormed tests a board's
 * data. The lock draws a board in CloseInit, which must fill m_Key and m_NoTouchIndex before
 * InitData lays out the givens. After that a cell tap or a number button ends in Write, which
 * changes m_MyKey and its texts and then compares the grid with the solution. Solution, givens,
 * patches and picture are all picked by m_KeyIndex, so their stored orders must agree.
 */
#include "game/chapters/ch6/jigsaw_sudoku.h"

#include <algorithm>
#include <ranges>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/chapters/ch6/layouts.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kSide = JigsawSudoku::kSide;
constexpr int kCells = JigsawSudoku::kCells;
constexpr char kText[] = "Text";
constexpr char kChooseFirst[] = "6_1017";
constexpr float kFrameFade = 0.5f;
// These two index m_TextColor, which Check holds to two entries.
constexpr int kGivenColor = 0;
constexpr int kPlayerColor = 1;

/// Whether two cells share a row, a column or a patch.
bool AreLinked(const std::string& patches, int a, int b) {
    // A cell is linked to itself too, so callers that look for clashes have to leave it out.
    return a / kSide == b / kSide || a % kSide == b % kSide || patches[a] == patches[b];
}

// Returns cell indices, not digits. The three lists differ in length (21, 20 and 22), so they are
// separate arrays picked by a switch, and a further board needs its own case here or it gets the
// givens of board 2.
std::vector<int> GivensOf(int board) {
    using namespace Ch6Layouts;
    switch (board) {
        case 0: return {kQuiltGivens0.begin(), kQuiltGivens0.end()};
        case 1: return {kQuiltGivens1.begin(), kQuiltGivens1.end()};
        default: return {kQuiltGivens2.begin(), kQuiltGivens2.end()};
    }
}

}  // namespace

REGISTER_COMPONENT(C6BSudokuLock);
REGISTER_BOARD(C6BSudokuLock);

std::vector<int> JigsawSudoku::Candidates(int cell) const {
    // Slot 0 takes the marks of empty cells and is not read below, which spares a test for them.
    // On board 0 at the start, cell 0 sees 4 and 8 in its row, 9 and 7 in its column, and 4, 8 and
    // 9 in its patch, which leaves 1, 2, 3, 5 and 6.
    std::vector<bool> taken(kSide + 1, false);
    for (int other = 0; other < kCells; ++other) {
        if (other != cell && AreLinked(patches, cell, other)) taken[cells[other]] = true;
    }
    std::vector<int> digits;
    for (int digit = 1; digit <= kSide; ++digit) {
        if (!taken[digit]) digits.push_back(digit);
    }
    return digits;
}

// Ordered by cell, then by digit. A move only has to fit the digits now on the grid, so it may
// still differ from the solution.
std::vector<JigsawSudoku::Move> JigsawSudoku::Moves() const {
    std::vector<Move> moves;
    for (int cell = 0; cell < kCells; ++cell) {
        if (cells[cell] != 0) continue;
        for (const int digit : Candidates(cell)) moves.emplace_back(cell, digit);
    }
    return moves;
}

std::optional<std::vector<JigsawSudoku::Move>> JigsawSudoku::Solve() const {
    // Works on a copy, so the caller's grid stays as it is. The lambda below holds that copy by
    // reference and sees each digit as soon as it is played.
    JigsawSudoku board = *this;
    std::vector<Move> moves;
    const auto next = [&]() -> std::optional<Move> {
        std::vector<std::vector<int>> candidates(kCells);
        for (int cell = 0; cell < kCells; ++cell) {
            if (board.cells[cell] != 0) continue;
            candidates[cell] = board.Candidates(cell);
            // A cell with a single candidate is taken at once. The search by unit below therefore
            // runs only when no such cell exists, and by then the candidates of every empty cell
            // are filled in.
            if (candidates[cell].size() == 1) return Move{cell, candidates[cell][0]};
        }
        // A digit that only one cell of a row, column or patch can take: cells linked to `unit` through `same`.
        for (int unit = 0; unit < kCells; ++unit) {
            // The unary plus turns each lambda into a plain function pointer, giving the three one
            // type that the braced list can hold. Since `unit` runs over cells, each row, column
            // and patch is tried nine times, which changes no result.
            for (const auto same : {+[](const std::string&, int a, int b) { return a / kSide == b / kSide; },
                                    +[](const std::string&, int a, int b) { return a % kSide == b % kSide; },
                                    +[](const std::string&p, int a, int b) { return p[a] == p[b]; }}) {
                for (int digit = 1; digit <= kSide; ++digit) {
                    int place = -1, places = 0;
                    for (int cell = 0; cell < kCells; ++cell) {
                        if (same(board.patches, unit, cell) && board.cells[cell] == 0 && Has(candidates[cell], digit)) {
                            place = cell;
                            ++places;
                        }
                    }
                    if (places == 1) return Move{place, digit};
                }
            }
        }
        return std::nullopt;
    };
    // Every move fills one empty cell, so the loop ends after at most 81 rounds.
    while (std::ranges::count(board.cells, 0) > 0) {
        const std::optional<Move> move = next();
        if (!move) return std::nullopt;
        board.Play(*move);
        moves.push_back(*move);
    }
    // A full grid can still differ from the stored solution, for instance when it started with a
    // wrong digit of the player's.
    if (!board.IsSolved()) return std::nullopt;
    return moves;
}

bool JigsawSudoku::IsWellFormed() const {
    // The lengths come first because everything below indexes all 81 cells without a further test.
    if (Count(cells) != kCells || Count(solution) != kCells || Count(patches) != kCells) return false;
    for (int cell = 0; cell < kCells; ++cell) {
        if (solution[cell] < 1 || solution[cell] > kSide) return false;
        for (int other = cell + 1; other < kCells; ++other) {
            // Nine cells with values from 1 to 9 and no two alike must hold each digit once, so
            // ruling out equal pairs is enough. For patches this also needs the size test below.
            if (AreLinked(patches, cell, other) && solution[cell] == solution[other]) return false;
        }
    }
    for (const char patch : std::string(patches)) {
        if (std::ranges::count(patches, patch) != kSide) return false;
        // Flood the patch from its first cell.
        std::vector<int> reached{static_cast<int>(patches.find(patch))};
        for (int i = 0; i < Count(reached); ++i) {
            const int cell = reached[i];
            // Steps off the left or right edge become -1, as plain arithmetic would wrap into the
            // next row: cell 9 less 1 is cell 8, at the far end of the row above. Steps off the
            // top or bottom fall outside 0 to 80 and are dropped by the range test.
            for (const int next : {cell - kSide, cell + kSide, cell % kSide > 0 ? cell - 1 : -1,
                                   cell % kSide < kSide - 1 ? cell + 1 : -1}) {
                if (next >= 0 && next < kCells && patches[next] == patch && !Has(reached, next))
                    reached.push_back(next);
            }
        }
        if (Count(reached) != kSide) return false;
    }
    return true;
}

void C6BSudokuLock::Describe(Type<C6BSudokuLock>& type) {
    using Lock = C6BSudokuLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MainTriggers>()
        .Field<&Lock::m_NumberButton>()
        .Field<&Lock::m_MainNumberButton>()
        .Field<&Lock::m_ChooseImage>()
        .Field<&Lock::m_BgImage>()
        .Field<&Lock::m_MainBgImage>()
        .Field<&Lock::m_BgSprite>()
        .Field<&Lock::m_TextColor>()
        .Operation("Btn_NumberClick", &Lock::Btn_NumberClick);
}

void C6BSudokuLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Triggers, kCells)
        .Length(m_MainTriggers, kCells)
        .Length(m_NumberButton, kSide)
        .Length(m_MainNumberButton, kSide)
        .Length(m_BgSprite, Ch6Layouts::kQuiltBoards)
        .Length(m_TextColor, 2)
        .Set(m_ChooseImage)
        .Set(m_BgImage)
        .Set(m_MainBgImage);
    // The text lookups below go through every image pointer, so they wait until the checks above
    // have passed.
    if (!data) return;
    const auto hasText = [](const std::vector<Image*>& images) {
        return std::ranges::all_of(images, [](const Image* image) { return image->GetNode()->Find<Text>(kText); });
    };
    data.That(m_Triggers, hasText(m_Triggers), "needs a text \"Text\" on each cell")
        .That(m_MainTriggers, hasText(m_MainTriggers), "needs a text \"Text\" on each cell")
        .That(m_NumberButton, hasText(m_NumberButton), "needs a text \"Text\" on each button")
        .That(m_MainNumberButton, hasText(m_MainNumberButton), "needs a text \"Text\" on each button");
}

void C6BSudokuLock::CloseInit() {
    LockBase::CloseInit();
    m_KeyIndex = Random::Range(0, Ch6Layouts::kQuiltBoards);
    m_Key.clear();
    m_NoTouchIndex.clear();
    for (int board = 0; board < Ch6Layouts::kQuiltBoards; ++board) {
        const auto& solution = Ch6Layouts::kQuiltSolutions[board];
        m_Key.push_back({{solution.begin(), solution.end()}});
        m_NoTouchIndex.push_back({GivensOf(board)});
    }
    m_BgImage->SetSprite(m_BgSprite[m_KeyIndex]);
    m_MainBgImage->SetSprite(m_BgSprite[m_KeyIndex]);
    // InitData copies this blank grid and then writes givens into it by index, so it needs its 81
    // zeros before that call.
    m_InitKey.assign(kCells, 0);
    m_MyKey = m_InitKey;
    InitData();
    for (int k = 0; k < Count(m_NumberButton); ++k) {
        for (Image* button : {m_NumberButton[k], m_MainNumberButton[k]}) {
            Text* text = button->GetNode()->Find<Text>(kText);
            text->SetText(std::to_string(k + 1));
            text->SetColor(m_TextColor[kPlayerColor]);
        }
        // `k` is captured by value, as each button must keep its own digit after the loop moves
        // on. The copies in m_MainNumberButton get a label here but no handler.
        if (auto* button = m_NumberButton[k]->Get<Button>()) button->onClick.Add([this, k] { Btn_NumberClick(k + 1); });
    }
}

// Clears every cell first and then lays the givens over them, so it serves both the set-up and a
// reset. It keeps m_KeyIndex, which means a reset returns to the same board.
void C6BSudokuLock::InitData() {
    m_MyKey = m_InitKey;
    for (int cell = 0; cell < kCells; ++cell) {
        for (Image* image : {m_Triggers[cell], m_MainTriggers[cell]}) {
            Text* text = image->GetNode()->Find<Text>(kText);
            text->SetText("");
            text->SetColor(m_TextColor[kPlayerColor]);
            if (auto* outline = text->Get<Outline>()) outline->SetEnabled(true);
        }
    }
    const std::vector<int>& solution = m_Key[m_KeyIndex].Array;
    for (const int given : m_NoTouchIndex[m_KeyIndex].Array) {
        m_MyKey[given] = solution[given];
        m_Triggers[given]->SetTakesTouches(false);
        for (Image* image : {m_Triggers[given], m_MainTriggers[given]}) {
            Text* text = image->GetNode()->Find<Text>(kText);
            text->SetText(std::to_string(solution[given]));
            text->SetColor(m_TextColor[kGivenColor]);
            text->SetTakesTouches(false);
            if (auto* outline = text->Get<Outline>()) outline->SetEnabled(false);
        }
    }
}

JigsawSudoku C6BSudokuLock::Board() const {
    // Before CloseInit has run there is no solution to index, and the result is a board with empty
    // vectors.
    if (m_Key.empty()) return {};
    return {.cells = m_MyKey,
            .solution = m_Key[m_KeyIndex].Array,
            .patches = std::string(Ch6Layouts::kQuiltPatches[m_KeyIndex])};
}

// Reads only the stored layouts and no member, so it gives the same boards whether or not the lock
// has been set up.
std::vector<std::pair<std::string, JigsawSudoku>> C6BSudokuLock::Deals() const {
    std::vector<std::pair<std::string, JigsawSudoku>> deals;
    for (int board = 0; board < Ch6Layouts::kQuiltBoards; ++board) {
        const auto& solution = Ch6Layouts::kQuiltSolutions[board];
        JigsawSudoku sudoku{.cells = std::vector<int>(kCells, 0),
                            .solution = {solution.begin(), solution.end()},
                            .patches = std::string(Ch6Layouts::kQuiltPatches[board])};
        for (const int given : GivensOf(board)) sudoku.cells[given] = solution[given];
        deals.emplace_back("board " + std::to_string(board), std::move(sudoku));
    }
    return deals;
}

void C6BSudokuLock::Btn_TriggerClick(int cell) {
    if (!IsPlayable() || !InRange(m_MyKey, cell) || Has(m_NoTouchIndex[m_KeyIndex].Array, cell)) return;
    LockBase::Btn_TriggerClick(cell);
    // The first tap on a cell only chooses it; its digit changes from the second tap on.
    if (m_ChooseIndex != cell) return Choose(cell);
    // The remainder wraps the digit round: 0 gives 1, 8 gives 9, and 9 gives 1 again, so tapping
    // never empties a cell.
    Write(cell, m_MyKey[cell] % kSide + 1);
}

void C6BSudokuLock::Btn_NumberClick(int n) {
    // Once solved, or while the solve is shown, a press would open it again.
    if (!IsPlayable() || m_MyKey.empty()) return;
    // Calls the base version by name, because the override would take the digit `n` for a cell.
    LockBase::Btn_TriggerClick(n);
    if (m_ChooseIndex < 0) return ShowTop(kChooseFirst);
    // The chosen cell is never a given, since Btn_TriggerClick turns those away before Choose.
    Write(m_ChooseIndex, n);
}

void C6BSudokuLock::Choose(int cell) {
    // The frame fades in only for the first choice; later ones just move it, until LockReset sets
    // m_ChooseIndex back to -1.
    if (m_ChooseIndex < 0) Tweens::Fade(m_ChooseImage, 1, kFrameFade);
    m_ChooseIndex = cell;
    m_ChooseImage->GetNode()->SetCanvasPosition(m_Triggers[cell]->GetNode()->CanvasPosition());
}

void C6BSudokuLock::Write(int cell, int digit) {
    m_MyKey[cell] = digit;
    for (Image* image : {m_Triggers[cell], m_MainTriggers[cell]})
        image->GetNode()->Find<Text>(kText)->SetText(std::to_string(digit));
    IsOver();
}

void C6BSudokuLock::IsOver() {
    if (m_MyKey == m_Key[m_KeyIndex].Array) LockOpen();
}

void C6BSudokuLock::LockOpen() {
    if (!CanOpen()) return;
    // On a skip the grid need not match the solution, so the digits are written out here. After a
    // normal solve they are already shown.
    if (m_IsSkip && !m_Key.empty()) {
        const std::vector<int>& solution = m_Key[m_KeyIndex].Array;
        for (int cell = 0; cell < kCells; ++cell)
            m_Triggers[cell]->GetNode()->Find<Text>(kText)->SetText(std::to_string(solution[cell]));
    }
    LockBase::LockOpen();
}

void C6BSudokuLock::LockReset() {
    if (!IsPlayable() || m_Key.empty()) return;
    LockBase::LockReset();
    // A frame still fading in would otherwise come back over the board put back.
    StopPiece(m_ChooseImage);
    Tweens::Fade(m_ChooseImage, 0, kFrameFade);
    m_ChooseIndex = -1;
    InitData();
}

}  // namespace Hollowmere
