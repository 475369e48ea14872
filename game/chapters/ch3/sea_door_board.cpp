/*
 * Keeps the rules of the sea door puzzle as plain data: where each token sits, what a tap does and
 * when the wheel is solved. Who is on top and what still fits are worked out afresh from `place`,
 * so no second record of the stacks has to be kept in step. Once a board is set up, `TapToken` is
 * the one gate through which tokens change place. `Moves` and `Solve` try their taps on a copy
 * through that same gate, so they follow the rules the player meets.
 */
#include "game/chapters/ch3/sea_door_board.h"

#include <algorithm>

namespace Hollowmere {
namespace {

constexpr int kShuffleSwaps = 6;

}  // namespace

SeaDoorBoard SeaDoorBoard::Sorted() {
    SeaDoorBoard board;
    for (int token = 0; token < kTokens; ++token) {
        board.place[token] = token / kLevels;
        board.value[token] = token / kLevels;
    }
    return board;
}

// Values trade places only within one level, so each level keeps 0 to 5 once each; `Solve` relies
// on this to find a partner for a swap. A rejected shuffle is shuffled further, not restarted.
// `range` must vary its draws: if a always equals b, the sorted start stays and the loop never
// ends.
SeaDoorBoard SeaDoorBoard::Deal(const std::function<int(int, int)>& range) {
    SeaDoorBoard board = Sorted();
    const auto hasThreeAlike = [&board] {
        for (int stack = 0; stack < kStacks; ++stack) {
            if (board.IsComplete(stack)) return true;
        }
        return false;
    };
    do {
        for (int level = 0; level < kLevels; ++level) {
            for (int swap = 0; swap < kShuffleSwaps; ++swap) {
                const int a = range(0, kStacks), b = range(0, kStacks);
                if (a != b) std::swap(board.value[a * kLevels + level], board.value[b * kLevels + level]);
            }
        }
    } while (hasThreeAlike());
    return board;
}

int SeaDoorBoard::At(int where, int level) const {
    for (int token = 0; token < kTokens; ++token) {
        if (place[token] == where && Level(token) == level) return token;
    }
    return -1;
}

// The open end of a stack is its smallest level, that of a holder its largest. With levels 1 and 2
// present, the level-1 token is free in a stack, the level-2 token in a holder.
bool SeaDoorBoard::IsOnTop(int token) const {
    const bool isHeld = place[token] >= kStacks;
    for (int other = 0; other < kTokens; ++other) {
        if (other == token || place[other] != place[token]) continue;
        if (isHeld ? Level(other) > Level(token) : Level(other) < Level(token)) return false;
    }
    return true;
}

int SeaDoorBoard::StackRoom(int stack) const {
    int lowest = kLevels;
    for (int token = 0; token < kTokens; ++token) {
        if (place[token] == stack) lowest = std::min(lowest, Level(token));
    }
    // An empty stack gives 3, which lets in every level; a lowest level of 2 gives 1.
    return lowest == kLevels ? kLevels : lowest - 1;
}

int SeaDoorBoard::HolderFloor(int holder) const {
    int highest = -1;
    for (int token = 0; token < kTokens; ++token) {
        if (place[token] == holder) highest = std::max(highest, Level(token));
    }
    // A highest level of 2 gives 3, a floor no token reaches, so the holder is closed until that
    // token leaves.
    return highest < 0 ? -1 : highest + 1;
}

// The top test comes before the facing tests, so a buried token answers NotOnTop even in a stack
// that faces neither holder. Any answer but Moved leaves the board unchanged.
SeaDoorBoard::Tap SeaDoorBoard::TapToken(int token) {
    if (token < 0 || token >= kTokens) return Tap::Nothing;
    if (!IsOnTop(token)) return Tap::NotOnTop;
    const int level = Level(token);
    const auto enter = [&](int stack) {
        const int room = StackRoom(stack);
        if (room == -1 || level > room) return Tap::Refused;
        place[token] = stack;
        return Tap::Moved;
    };
    const auto hold = [&](int holder) {
        const int floor = HolderFloor(holder);
        if (floor != -1 && level < floor) return Tap::Refused;
        place[token] = holder;
        return Tap::Moved;
    };
    if (place[token] == kRight) return enter(RightFacing());
    if (place[token] == kLeft) return enter(facing);
    if (place[token] == facing) return hold(kLeft);
    if (place[token] == RightFacing()) return hold(kRight);
    return Tap::Nothing;
}

bool SeaDoorBoard::IsComplete(int stack) const {
    int count = 0, first = -1;
    for (int token = 0; token < kTokens; ++token) {
        if (place[token] != stack) continue;
        if (count++ == 0) first = value[token];
        if (value[token] != first) return false;
    }
    return count == kLevels;
}

// Six full stacks use up all eighteen tokens, so a solved board has nothing left in a holder.
bool SeaDoorBoard::IsSolved() const {
    for (int stack = 0; stack < kStacks; ++stack) {
        if (!IsComplete(stack)) return false;
    }
    return true;
}

std::vector<SeaDoorBoard::Move> SeaDoorBoard::Moves() const {
    std::vector<Move> moves{kTurnLeft, kTurnRight};
    for (int token = 0; token < kTokens; ++token) {
        SeaDoorBoard next = *this;
        if (next.TapToken(token) == Tap::Moved) moves.push_back(token);
    }
    return moves;
}

void SeaDoorBoard::Play(Move move) {
    if (move == kTurnLeft) return TurnLeft();
    if (move == kTurnRight) return TurnRight();
    TapToken(move);
}

std::optional<std::vector<SeaDoorBoard::Move>> SeaDoorBoard::Solve() const {
    for (int token = 0; token < kTokens; ++token) {
        if (place[token] >= kStacks) return std::nullopt;
    }
    SeaDoorBoard board = *this;
    std::vector<Move> moves;
    bool isPlayable = true;
    // After one failed tap `isPlayable` stays false and no later tap touches the board; the list
    // still grows, but is not returned.
    const auto tap = [&](int token) {
        isPlayable = isPlayable && token >= 0 && board.TapToken(token) == Tap::Moved;
        moves.push_back(token);
    };
    const auto face = [&](int stack, bool toTheLeft) {
        while ((toTheLeft ? board.facing : board.RightFacing()) != stack) {
            board.TurnRight();
            moves.push_back(kTurnRight);
        }
    };
    // Levels 0 to `level` of a go to the left holder and of b to the right; the two tokens at `level` cross over,
    // and the rest go back where they came from.
    const auto swapLevel = [&](int a, int b, int level) {
        // At level 1 the two crossing tokens lie on top of the level-0 tokens in the holders, so
        // they can leave first: eight taps in all, against four at level 0.
        face(a, true);
        for (int l = 0; l <= level; ++l) tap(board.At(a, l));
        face(b, false);
        for (int l = 0; l <= level; ++l) tap(board.At(b, l));
        face(a, false);
        tap(board.At(kRight, level));
        face(b, true);
        tap(board.At(kLeft, level));
        if (level == 0) return;
        face(a, true);
        for (int l = level - 1; l >= 0; --l) tap(board.At(kLeft, l));
        face(b, false);
        for (int l = level - 1; l >= 0; --l) tap(board.At(kRight, l));
    };
    for (int level = kLevels - 2; level >= 0 && isPlayable; --level) {
        for (int stack = 0; stack < kStacks && isPlayable; ++stack) {
            const int wanted = board.value[board.At(stack, kLevels - 1)];
            if (board.value[board.At(stack, level)] == wanted) continue;
            int other = 0;
            while (other < kStacks && board.value[board.At(other, level)] != wanted) ++other;
            if (other == kStacks) return std::nullopt;
            swapLevel(stack, other, level);
        }
    }
    if (!isPlayable || !board.IsSolved()) return std::nullopt;
    return moves;
}

}  // namespace Hollowmere
