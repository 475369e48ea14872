/*
 * Holds the piece shapes and the rules for laying them on a grid. Shapes are looked up by type and
 * rotation, and everything else builds on them: `Fits` tests an anchor, `DropCell` turns a drop
 * position into one, and `PushedInside` repairs one after a turn. Covered cells are numbered row
 * by row, and the sorted list of them is compared with the key. `Solve` searches for a full
 * covering by backtracking and ignores where the pieces now lie.
 */
#include "game/chapters/ch2/tetromino_board.h"

#include <algorithm>

namespace Hollowmere {

using Engine::Int2;
using Engine::Vec2;

M2BlockCreator::M2BlockCreator() {
    using T = EBlockType;
    // Indexed by the enum's value, so entry 0 stays empty for `TYPE_INVALID`. Each point is column
    // then row, and none is negative: a piece never reaches left of its anchor or below it, which
    // `Fits` and `PushedInside` rely on.
    m_Tables.resize(static_cast<int>(T::TYPE_TEST));
    const auto set = [&](T type, std::vector<Shape> shapes) { m_Tables[static_cast<int>(type)] = std::move(shapes); };
    set(T::TYPE_T, {{{0, 0}, {0, 1}, {0, 2}, {1, 1}},
                    {{0, 1}, {1, 1}, {2, 1}, {1, 0}},
                    {{1, 0}, {1, 1}, {1, 2}, {0, 1}},
                    {{0, 0}, {1, 0}, {2, 0}, {1, 1}}});
    set(T::TYPE_L_LEFT, {{{0, 0}, {1, 0}, {1, 1}, {1, 2}},
                         {{0, 0}, {1, 0}, {0, 1}, {2, 0}},
                         {{0, 0}, {0, 1}, {0, 2}, {1, 2}},
                         {{0, 1}, {1, 1}, {2, 1}, {2, 0}}});
    set(T::TYPE_L_RIGHT, {{{0, 0}, {0, 1}, {0, 2}, {1, 0}},
                          {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
                          {{1, 0}, {1, 1}, {1, 2}, {0, 2}},
                          {{0, 0}, {1, 0}, {2, 0}, {2, 1}}});
    set(T::TYPE_Z_LEFT, {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}});
    set(T::TYPE_Z_RIGHT, {{{1, 0}, {1, 1}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}});
    set(T::TYPE_I, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}});
    set(T::TYPE_O, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}});
}

const M2BlockCreator& M2BlockCreator::GetInstance() {
    static const M2BlockCreator creator;
    return creator;
}

std::span<const M2BlockCreator::Shape> M2BlockCreator::GetBlockRotate(int type) const {
    if (type <= 0 || type >= static_cast<int>(m_Tables.size())) return {};
    return m_Tables[type];
}

const M2BlockCreator::Shape& TetrominoBoard::ShapeOf(const Piece& piece) const {
    // Unchecked: the type must be a real piece and the rotation below its number of turns.
    return M2BlockCreator::GetInstance().GetBlockRotate(piece.type)[piece.rotation];
}

bool TetrominoBoard::Fits(const Piece& piece, Int2 cell) const {
    return std::ranges::all_of(ShapeOf(piece), [&](const MyPoint& point) {
        // Rows count down while points count up, so an upright TYPE_I anchored on row 2 reaches
        // row -1 and is refused; row 3 is the first that holds it. A negative column is not tested
        // here, so callers start from column 0 or above.
        const int row = cell.y - point._list;
        return row >= 0 && row < rows && cell.x + point._line < columns;
    });
}

std::optional<Int2> TetrominoBoard::DropCell(Vec2 place, Vec2 origin, float spacing, DropArea area,
                                             const Piece& piece) const {
    const float dx = place.x - origin.x, dy = place.y - origin.y;
    // The cast below cuts toward zero, so without the tests on `dx` and `dy` a place just beyond
    // the snap distance would still land in column or row 0.
    if (place.x <= area.minX || place.x >= area.maxX || place.y < area.minY || dx <= -kSnap || dy >= kSnap)
        return std::nullopt;
    // With a spacing of 48, an offset of (50, -60) gives 74 / 48 and -84 / -48, which is cell (1,
    // 1).
    const Int2 cell{static_cast<int>((dx + kSnap) / spacing), static_cast<int>((dy - kSnap) / -spacing)};
    if (cell.x < 0 || cell.y < 0 || cell.x >= columns || cell.y >= rows || !Fits(piece, cell)) return std::nullopt;
    return cell;
}

// Finds the largest overshoot at the top and at the right. In 5 columns, a flat TYPE_I at column 3
// ends on column 6, is 2 too far and moves to column 1; an upright one on row 1 reaches row -2 and
// moves down to row 3. The result is inside only if the grid is at least as large as the piece.
Int2 TetrominoBoard::PushedInside(const Piece& piece) const {
    int above = 0, beyond = 0;
    for (const MyPoint& point : ShapeOf(piece)) {
        above = std::min(above, piece.cell.y - point._list);
        if (piece.cell.x + point._line >= columns) beyond = std::max(beyond, piece.cell.x + point._line - columns + 1);
    }
    return {piece.cell.x - beyond, piece.cell.y - above};
}

std::vector<int> TetrominoBoard::CellsOf(const Piece& piece, Int2 cell) const {
    std::vector<int> cells;
    for (const MyPoint& point : ShapeOf(piece))
        cells.push_back(cell.x + point._line + columns * (cell.y - point._list));
    return cells;
}

std::vector<int> TetrominoBoard::Covered() const {
    std::vector<int> covered;
    for (const Piece& piece : pieces) {
        if (piece.cell.x < 0 || piece.cell.y < 0) continue;
        for (const int cell : CellsOf(piece, piece.cell)) covered.push_back(cell);
    }
    // The key is ascending, and the two lists are compared entry by entry.
    std::ranges::sort(covered);
    return covered;
}

std::vector<TetrominoBoard::Move> TetrominoBoard::Moves() const {
    std::vector<Move> moves;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const int turns = static_cast<int>(M2BlockCreator::GetInstance().GetBlockRotate(pieces[i].type).size());
        for (int rotation = 0; rotation < turns; ++rotation) {
            const Piece turned{pieces[i].type, rotation};
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x) {
                    if (Fits(turned, {x, y})) moves.push_back({i, rotation, {x, y}});
                }
            }
        }
    }
    return moves;
}

void TetrominoBoard::Play(const Move& move) {
    pieces[move.piece].rotation = move.rotation;
    pieces[move.piece].cell = move.cell;
}

// Depth-first search for an exact cover. `counts` runs parallel to `key`, and `moves` holds the
// pieces laid so far; after a failed branch all three arguments are as they were before it.
bool TetrominoBoard::Cover(std::vector<int>& counts, std::vector<bool>& used, std::vector<Move>& moves) const {
    // The first cell of the key still bare must be covered by some piece not yet laid.
    const auto bare = std::ranges::find(counts, 0);
    // With the key full, a piece left over could only overlap or lie outside it, so this branch
    // fails.
    if (bare == counts.end()) return std::ranges::all_of(used, [](bool isUsed) { return isUsed; });
    const int cell = key[bare - counts.begin()];
    for (const Move& move : Moves()) {
        if (used[move.piece]) continue;
        const std::vector<int> cells = CellsOf({pieces[move.piece].type, move.rotation}, move.cell);
        if (std::ranges::find(cells, cell) == cells.end()) continue;
        std::vector<int> places;
        for (const int covered : cells) {
            const auto at = std::ranges::lower_bound(key, covered);
            // A cell outside the key, or one already covered, cuts the list short, and the size
            // test below then drops the move. The binary search needs the key ascending.
            if (at == key.end() || *at != covered || counts[at - key.begin()] > 0) break;
            places.push_back(static_cast<int>(at - key.begin()));
        }
        if (places.size() != cells.size()) continue;
        for (const int place : places) ++counts[place];
        used[move.piece] = true;
        moves.push_back(move);
        if (Cover(counts, used, moves)) return true;
        moves.pop_back();
        used[move.piece] = false;
        for (const int place : places) --counts[place];
    }
    // Some piece has to cover this bare cell, so once none can, trying other cells would not help.
    return false;
}

std::optional<std::vector<TetrominoBoard::Move>> TetrominoBoard::Solve() const {
    std::vector<int> counts(key.size());
    std::vector<bool> used(pieces.size());
    std::vector<Move> moves;
    if (!Cover(counts, used, moves)) return std::nullopt;
    return moves;
}

}  // namespace Hollowmere
