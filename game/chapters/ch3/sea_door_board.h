#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace Hollowmere {

/// The sea door's wheel: six stacks of three levels on a hub that turns a sixth at a time, and two holders beside it.
/// Token i has level i % 3 for good. The stack that faces the left holder is `facing`, the one across from it faces
/// the right holder. A token leaves a stack from the lowest level there and enters one only below every level there;
/// a holder takes a token above every level it holds and gives back its highest. The door opens when every stack
/// holds three tokens of one value.
struct SeaDoorBoard {
    static constexpr int kStacks = 6, kLevels = 3, kTokens = kStacks * kLevels;
    static constexpr int kLeft = kStacks, kRight = kStacks + 1;  ///< the holders, as places
    /// A move is a token to tap, or a turn of the hub.
    using Move = int;
    static constexpr Move kTurnLeft = kTokens, kTurnRight = kTokens + 1;

    enum class Tap { Moved, NotOnTop, Refused, Nothing };

    /// Each level's six tokens take the values 0 to 5, shuffled by swaps between stacks until no stack holds three
    /// alike. `range(first, end)` draws from `first` up to but not including `end`.
    static SeaDoorBoard Deal(const std::function<int(int, int)>& range);
    /// Every stack its own value, stack s holding value s.
    static SeaDoorBoard Sorted();

    static int Level(int token) { return token % kLevels; }
    int RightFacing() const { return (facing + kStacks / 2) % kStacks; }
    /// The token at that level of a stack or holder, or -1.
    int At(int place, int level) const;
    bool IsOnTop(int token) const;
    /// A token may enter the stack at this level or above it (a smaller number); -1 when the stack is full at level 0.
    int StackRoom(int stack) const;
    /// A token may enter the holder at this level or below it; -1 when the holder is empty.
    int HolderFloor(int holder) const;

    Tap TapToken(int token);
    void TurnLeft() { facing = (facing + kStacks - 1) % kStacks; }
    void TurnRight() { facing = (facing + 1) % kStacks; }

    /// Three tokens in the stack, all of one value.
    bool IsComplete(int stack) const;
    bool IsSolved() const;
    std::vector<Move> Moves() const;
    void Play(Move move);
    /// A way to solve it from any board whose holders are empty: the level-2 tokens stay, and the tokens above them
    /// are swapped two stacks at a time until each stack matches its level 2.
    std::optional<std::vector<Move>> Solve() const;

    auto operator<=>(const SeaDoorBoard&) const = default;

    std::array<int, kTokens> value{};
    std::array<int, kTokens> place{};  ///< a stack, or a holder
    int facing = 0;
};

}  // namespace Hollowmere
