#include "game/chapters/ch1/tooth_board.h"

#include <utility>

#include "engine/base/lists.h"

namespace Hollowmere {
namespace {

constexpr int kMostRaisedInRow = 2;

}  // namespace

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
        lowered = *std::ranges::find_if(m_Raised, isInRow);
        Lower(*lowered);
    }
    m_Raised.push_back(tooth);
    return lowered;
}

bool ToothBoard::IsBalanced() const {
    int upper = 0, lower = 0;
    for (const int tooth : m_Raised) (IsUpper(tooth) ? upper : lower) += m_Numbers[tooth];
    return upper != 0 && upper == lower;
}

std::vector<int> ToothBoard::LockRaised() {
    for (const int tooth : m_Raised) m_Locked[tooth] = true;
    return std::exchange(m_Raised, {});
}

}  // namespace Hollowmere
