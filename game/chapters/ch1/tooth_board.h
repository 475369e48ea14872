#pragma once

#include <compare>
#include <optional>
#include <vector>

namespace Hollowmere {

/// Two rows of numbered teeth. Up to two of each row are raised at a time, and lock when the rows' sums agree.
class ToothBoard {
public:
    /// Teeth tapped in turn: lowering a raised one, or else one to four free ones that lock only at the last tap.
    using Move = std::vector<int>;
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

    /// A tap that the sums answer at once.
    void Tap(int tooth);
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    auto operator<=>(const ToothBoard&) const = default;

private:
    std::vector<int> m_Numbers;
    std::vector<int> m_Raised;  ///< earliest first
    std::vector<bool> m_Locked;
};

}  // namespace Hollowmere
