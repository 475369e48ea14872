/*
 * Saves the cells of a sliding-block board as text and puts the blocks back on them later. Keep
 * writes the text, and OnCreate reads it under the same key, but only when the lock's Value() is
 * true. Both go through Pieces() and rely on its order staying the same, since the text holds no
 * piece names.
 */
#include "game/chapters/ch6/box_room.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "game/framework/locks/puzzle_rules.h"
#include "game/framework/locks/sliding_locks.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6BoxRoomStay);

void C6BoxRoomStay::Describe(Type<C6BoxRoomStay>& type) {
    type.Field<&C6BoxRoomStay::m_Lock>().Operation("Keep", &C6BoxRoomStay::Keep);
}

// Reads through m_Lock, so both callers test it first.
std::string C6BoxRoomStay::Key() const {
    return m_Lock->m_OpreationName + "Cells";
}

void C6BoxRoomStay::Keep() const {
    if (!m_Lock) return;
    Strings cells;
    // Two pieces at cells 0,1 and 2,3 are saved as "0,1 2,3".
    for (const HeroChess* piece : m_Lock->Pieces())
        cells.push_back(fmt::format("{},{}", piece->m_NowPosX, piece->m_NowPosY));
    SaveString(Key(), Join(cells, " "));
}

// A save whose cells do not fit the pieces, or would lay them over one another, leaves them where the scene has them.
void C6BoxRoomStay::OnCreate() {
    if (!m_Lock || !m_Lock->Value()) return;
    const Strings cells = Split(GetString(Key()), ' ');
    const std::vector<HeroChess*> pieces = m_Lock->Pieces();
    if (cells.size() != pieces.size()) return;
    std::vector<Int2> saved;
    // All cells are read before a piece moves, so one bad entry leaves the whole board untouched.
    // "1,2" is taken, "1" and "1,2,3" are not.
    for (const std::string& cell : cells) {
        const Strings xy = Split(cell, ',');
        const auto x = xy.size() == 2 ? ParseInt(xy[0]) : std::nullopt,
                   y = xy.size() == 2 ? ParseInt(xy[1]) : std::nullopt;
        if (!x || !y) return;
        saved.push_back({*x, *y});
    }
    // The cells are tried on a copy of the board; cell i goes to block i, so the blocks and
    // Pieces() must share one order.
    Rules::SlidingBoard board = m_Lock->Board();
    for (std::size_t i = 0; i < pieces.size(); ++i) board.blocks[i].cell = saved[i];
    if (!board.IsLegal()) return;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        HeroChess& piece = *pieces[i];
        // The node moves by the difference, so it keeps its own place within the cell: from 1,2 to
        // 3,2 the step is 2,0. The piece's cell is updated only afterwards, as the step is
        // measured from the old one.
        const Int2 step = saved[i] - Int2{piece.m_NowPosX, piece.m_NowPosY};
        Node* node = piece.GetNode();
        node->SetAnchoredPosition(node->AnchoredPosition() +
                                  Rules::CellOffset(step, Vec2(piece.m_interval, piece.m_interval_y)));
        piece.m_NowPosX = saved[i].x;
        piece.m_NowPosY = saved[i].y;
    }
}

}  // namespace Hollowmere
