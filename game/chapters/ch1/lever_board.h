#pragma once

#include <compare>
#include <string>
#include <vector>

namespace Hollowmere {

/// Three-way levers and a swinging pointer, which must spell each of several codes. A code counts once it has been
/// spelt, whatever follows.
struct LeverBoard {
    using Move = int;  ///< a lever, or the pointer after the last

    /// A lever goes 0, 1, 2, 1, 0, ... and the pointer 0, 1, 0, 2, 0, ...
    void Play(Move move);
    std::vector<Move> Moves() const;
    /// The code that the levers and the pointer spell, or -1.
    int Spelt() const;
    bool IsSolved() const;
    auto operator<=>(const LeverBoard&) const = default;

    std::vector<int> states;         ///< the levers, then the pointer
    std::vector<bool> isReturning;   ///< of each lever: on its way back from 2
    bool isPointerClockwise = true;  ///< where it swings next from 0: to 1, or else to 2
    std::vector<std::string> codes;  ///< a digit for each state
    std::vector<bool> found;         ///< of each code
};

}  // namespace Hollowmere
