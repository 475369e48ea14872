#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Hollowmere {

enum class EBlockType {
    TYPE_INVALID,
    TYPE_T,
    TYPE_L_LEFT,
    TYPE_L_RIGHT,
    TYPE_Z_LEFT,
    TYPE_Z_RIGHT,
    TYPE_I,
    TYPE_O,
    TYPE_TEST
};

/// A cell of a piece: `_line` columns to the right of its anchor and `_list` rows up.
struct MyPoint {
    int _line = 0, _list = 0;
    auto operator<=>(const MyPoint&) const = default;
};

struct MySize {
    MySize(int width, int height) : _width(width), _height(height) {}
    int _width, _height;
};

/// The shapes of the seven pieces, in the order they turn.
class M2BlockCreator {
public:
    using Shape = std::vector<MyPoint>;
    static const M2BlockCreator& GetInstance();
    /// Empty for `TYPE_INVALID`, `TYPE_TEST` and any other number.
    std::span<const Shape> GetBlockRotate(int type) const;

private:
    M2BlockCreator();
    std::vector<std::vector<Shape>> m_Tables;
};

/// Pieces laid on a grid of cells until they cover exactly the cells of the key. Rows count down from the top, and a
/// piece at column x, row y covers x + `_line`, y - `_list` of each point. Pieces may overlap, and then cover a cell
/// twice, which no key allows.
struct TetrominoBoard {
    struct Piece {
        int type = 0;
        int rotation = 0;
        Engine::Int2 cell{-1, -1};  ///< in the tray while either is negative
        auto operator<=>(const Piece&) const = default;
    };
    struct Move {
        int piece = 0;
        int rotation = 0;
        Engine::Int2 cell{0};
        auto operator<=>(const Move&) const = default;
    };
    /// Where a piece may be let go of, in the lock's units.
    struct DropArea {
        float minX = 0, maxX = 0, minY = 0;
    };
    static constexpr float kSnap = 24;

    const M2BlockCreator::Shape& ShapeOf(const Piece& piece) const;
    /// Whether the piece, anchored on that cell, stays inside the grid at the top and the right.
    bool Fits(const Piece& piece, Engine::Int2 cell) const;
    /// The cell a piece snaps to when dropped at `place` with the grid's first cell at `origin`, within `kSnap` of it.
    std::optional<Engine::Int2> DropCell(Engine::Vec2 place, Engine::Vec2 origin, float spacing, DropArea area,
                                         const Piece& piece) const;
    /// After a turn, the anchor that pushes the piece back down and to the left inside the grid.
    Engine::Int2 PushedInside(const Piece& piece) const;
    /// The cells covered by the pieces on the grid, ascending, each as often as it is covered.
    std::vector<int> Covered() const;

    /// Each piece laid somewhere it fits; a solution moves each piece once.
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const { return Covered() == key; }
    /// Lays every piece so that together they cover the key exactly.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const TetrominoBoard&) const = default;

    int columns = 1, rows = 1;
    std::vector<int> key;  ///< ascending
    std::vector<Piece> pieces;

private:
    std::vector<int> CellsOf(const Piece& piece, Engine::Int2 cell) const;
    bool Cover(std::vector<int>& counts, std::vector<bool>& used, std::vector<Move>& moves) const;
};

}  // namespace Hollowmere
