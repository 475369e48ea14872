#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class Component;
}

/// Solving a puzzle by its rules alone.
///
/// A board is a plain type that holds a puzzle as it stands, and its rules:
///
///     struct LanternBoard {
///         using Move = int;
///         std::vector<Move> Moves() const;  // what a player may do now
///         void Play(const Move& move);
///         bool IsSolved() const;
///         auto operator<=>(const LanternBoard&) const = default;  // tells boards apart
///     };
///
/// `Search` tries every way breadth first. A puzzle that can be worked out, such as lights, may instead answer
/// `std::optional<std::vector<Move>> Solve() const` itself, with moves that `Play` takes.
namespace Hollowmere::Rules {

template <class Board>
concept SearchableBoard = requires(const Board& board, Board& next, const typename Board::Move& move) {
    { board.Moves() } -> std::ranges::range;
    next.Play(move);
    { board.IsSolved() } -> std::convertible_to<bool>;
    { board < board } -> std::convertible_to<bool>;
};

template <class Board>
concept SelfSolvingBoard = requires(const Board& board) {
    { board.Solve() } -> std::same_as<std::optional<std::vector<typename Board::Move>>>;
};

/// The fewest moves that solve the board. Nothing when it cannot be solved, or not within `limit` boards.
template <SearchableBoard Board>
std::optional<std::vector<typename Board::Move>> Search(const Board& start, std::size_t limit = 500'000) {
    using Move = typename Board::Move;
    struct Step {
        int from = -1;
        Move move{};
    };
    std::map<Board, Step> seen;
    std::vector<typename std::map<Board, Step>::const_iterator> order{seen.try_emplace(start).first};
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const Board& board = order[i]->first;
        if (board.IsSolved()) {
            std::vector<Move> moves;
            for (int at = i; order[at]->second.from >= 0; at = order[at]->second.from)
                moves.push_back(order[at]->second.move);
            std::ranges::reverse(moves);
            return moves;
        }
        for (const Move& move : board.Moves()) {
            if (seen.size() >= limit) return std::nullopt;
            Board next = board;
            next.Play(move);
            const auto [there, isNew] = seen.try_emplace(std::move(next), Step{i, move});
            if (isNew) order.push_back(there);
        }
    }
    return std::nullopt;
}

/// A way to solve the board, by its own `Solve` where it has one.
template <class Board>
std::optional<std::vector<typename Board::Move>> Solve(const Board& board) {
    if constexpr (SelfSolvingBoard<Board>) {
        return board.Solve();
    } else {
        return Search(board);
    }
}

}  // namespace Hollowmere::Rules

namespace Hollowmere {

/// What solving one start of a lock's board found.
struct BoardProof {
    std::string start;  ///< "as laid out", or the deal that drew it
    bool isSolvedAtStart = false;
    std::optional<int> moves;  ///< how many it takes, when it can be solved
};

using BoardProver = std::vector<BoardProof> (*)(const Engine::Component& lock);
/// The triggers to tap, in turn, that solve the lock's board as it stands; nothing when it cannot be solved.
using BoardTaps = std::optional<std::vector<int>> (*)(const Engine::Component& lock);

/// Lets a test prove every shipped lock of the class, and play it by `taps` where its moves are its triggers' numbers.
/// Use `REGISTER_BOARD`.
bool RegisterBoard(std::string_view lockClass, BoardProver prove, BoardTaps taps);
/// Null for a class that has no board.
BoardProver FindBoard(std::string_view lockClass);
/// Null for a class whose board is not played by tapping its triggers.
BoardTaps FindBoardTaps(std::string_view lockClass);

template <class Board>
BoardProof ProveBoard(std::string start, const Board& board) {
    const auto moves = Rules::Solve(board);
    return {std::move(start), board.IsSolved(), moves ? std::optional(static_cast<int>(moves->size())) : std::nullopt};
}

/// A lock with a board has `Board()`, its board as the player sees it, or `Puzzle()` where `Board()` is only the
/// layout. One that deals its start at random also has `Deals()`: pairs of a name and a board, for every start that
/// it can draw or a wide sample of them.
template <class Lock>
std::vector<BoardProof> ProveLock(const Engine::Component& component) {
    const Lock& lock = static_cast<const Lock&>(component);
    if constexpr (requires { lock.Deals(); }) {
        std::vector<BoardProof> proofs;
        for (const auto& [name, board] : lock.Deals()) proofs.push_back(ProveBoard(name, board));
        return proofs;
    } else if constexpr (requires { lock.Puzzle(); }) {
        return {ProveBoard("as laid out", lock.Puzzle())};
    } else {
        return {ProveBoard("as laid out", lock.Board())};
    }
}

/// A lock whose `Board()` is the whole puzzle, and whose moves are the numbers of its triggers, is played by tapping
/// them: a lock of a family with `Puzzle()` or `Deals()`, or with moves of another kind, has no taps.
template <class Lock>
constexpr BoardTaps TapsOf() {
    constexpr bool isWholeBoard = requires(const Lock& lock) {
        lock.Board();
    }
    &&!requires(const Lock& lock) {
        lock.Puzzle();
    }
    &&!requires(const Lock& lock) {
        lock.Deals();
    };
    if constexpr (isWholeBoard) {
        using Board = std::remove_cvref_t<decltype(std::declval<const Lock&>().Board())>;
        if constexpr (std::is_same_v<typename Board::Move, int>) {
            return [](const Engine::Component& lock) { return Rules::Solve(static_cast<const Lock&>(lock).Board()); };
        }
    }
    return nullptr;
}

}  // namespace Hollowmere

/// Registers a lock class's board, beside `REGISTER_COMPONENT`.
#define REGISTER_BOARD(Class)                            \
    [[maybe_unused]] static const bool kBoardOf##Class = \
        ::Hollowmere::RegisterBoard(#Class, &::Hollowmere::ProveLock<Class>, ::Hollowmere::TapsOf<Class>())
