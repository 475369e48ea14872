/*
 * Holds the rules of the teeth without any pictures. A tooth is free, raised or locked, and
 * m_Raised keeps the raised ones in the order they rose. Tap combines Raise, Lower, IsBalanced and
 * LockRaised into one step, which Moves tries out on copies and Play repeats for each tooth of a
 * move.
 */
#include "game/chapters/ch1/tooth_board.h"

#include <utility>

#include "engine/base/lists.h"

namespace Hollowmere {
namespace {

using Engine::Count;

constexpr int kMostRaisedInRow = 2;

}  // namespace

// m_Numbers is declared before m_Locked, so it is already filled when its size is read; each tooth
// starts unlocked.
ToothBoard::ToothBoard(std::vector<int> numbers) : m_Numbers(std::move(numbers)), m_Locked(m_Numbers.size()) {}

bool ToothBoard::IsRaised(int tooth) const {
    return Engine::Has(m_Raised, tooth);
}
bool ToothBoard::IsSolved() const {
    return !Engine::Has(m_Locked, false);
}
void ToothBoard::Lower(int tooth) {
    std::erase(m_Raised, tooth);
}

std::optional<int> ToothBoard::Raise(int tooth) {
    const auto isInRow = [tooth](int other) { return IsUpper(other) == IsUpper(tooth); };
    std::optional<int> lowered;
    if (std::ranges::count_if(m_Raised, isInRow) >= kMostRaisedInRow) {
        // m_Raised is ordered by age, so the first match in the row is the one raised longest ago.
        lowered = *std::ranges::find_if(m_Raised, isInRow);
        Lower(*lowered);
    }
    m_Raised.push_back(tooth);
    return lowered;
}

bool ToothBoard::IsBalanced() const {
    int upper = 0, lower = 0;
    for (const int tooth : m_Raised) (IsUpper(tooth) ? upper : lower) += m_Numbers[tooth];
    // With nothing raised both sums are 0, which must not count as a balance.
    return upper != 0 && upper == lower;
}

std::vector<int> ToothBoard::LockRaised() {
    for (const int tooth : m_Raised) m_Locked[tooth] = true;
    return std::exchange(m_Raised, {});
}

void ToothBoard::Tap(int tooth) {
    if (IsLocked(tooth)) return;
    if (IsRaised(tooth)) return Lower(tooth);
    Raise(tooth);
    if (IsBalanced()) LockRaised();
}

std::vector<ToothBoard::Move> ToothBoard::Moves() const {
    std::vector<Move> moves;
    // While any tooth is up, lowering is the only move offered, so the combinations below start
    // from a board with none raised.
    if (!m_Raised.empty()) {
        for (const int tooth : m_Raised) moves.push_back({tooth});
        return moves;
    }
    // Each row's choices: one free tooth, or two.
    std::vector<Move> rows[2];
    for (int tooth = 0; tooth < Count(m_Numbers); ++tooth) {
        if (IsLocked(tooth)) continue;
        std::vector<Move>& row = rows[!IsUpper(tooth)];
        // Pairs the new tooth with earlier single ones and skips pairs. Teeth 0, 1 and 2 give {0},
        // {0,1}, {1}, {1,2}, {0,2} and {2}.
        for (int i = Count(row) - 1; i >= 0; --i) {
            if (row[i].size() == 1) row.push_back({row[i][0], tooth});
        }
        row.push_back({tooth});
    }
    const auto sum = [this](const Move& teeth) {
        int total = 0;
        for (const int tooth : teeth) total += m_Numbers[tooth];
        return total;
    };
    for (const Move& upper : rows[0]) {
        for (const Move& lower : rows[1]) {
            if (sum(upper) != sum(lower) || sum(upper) == 0) continue;
            Move move = upper;
            move.insert(move.end(), lower.begin(), lower.end());
            // Kept only when no earlier tap would lock part of it.
            ToothBoard board = *this;
            // Upper 3 and 2 against lower 5 and 0 already balance at the third tap. That locks
            // them and empties m_Raised, so 0 + 1 is not 4 and the move is dropped.
            for (int i = 0; i + 1 < Count(move); ++i) board.Tap(move[i]);
            if (board.m_Raised.size() + 1 == move.size()) moves.push_back(std::move(move));
        }
    }
    return moves;
}

void ToothBoard::Play(const Move& move) {
    for (const int tooth : move) Tap(tooth);
}

}  // namespace Hollowmere
