#pragma once

#include <optional>
#include <vector>

namespace Hollowmere {

/// Two rows of numbered teeth. Up to two of each row are raised at a time, and lock when the rows' sums agree.
class ToothBoard {
public:
    static constexpr int kUpperTeeth = 10;
    static bool IsUpper(int tooth) { return tooth < kUpperTeeth; }

    ToothBoard() = default;
    explicit ToothBoard(std::vector<int> numbers);

    bool IsLocked(int tooth) const { return m_Locked[tooth]; }
    bool IsRaised(int tooth) const;
    bool IsSolved() const;
    /// Gives the tooth that had to make room: the earliest raised of a full row.
    std::optional<int> Raise(int tooth);
    void Lower(int tooth);
    bool IsBalanced() const;
    /// Gives the teeth that it locked.
    std::vector<int> LockRaised();

private:
    std::vector<int> m_Numbers;
    std::vector<int> m_Raised;  ///< earliest first
    std::vector<bool> m_Locked;
};

}  // namespace Hollowmere
