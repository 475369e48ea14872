#pragma once

#include <functional>

#include "game/chapters/ch2/tetromino_lock.h"
#include "game/framework/locks/board_search.h"
#include "tests/support/harness.h"

namespace Testing {

/// Packs the boot as a player would, from where its pieces lie: for each move that the search finds, chooses the
/// piece, turns it with the button and drags it by a cell in sight onto its place. `tap` is the hand's own tap.
inline void PackBoot(Harness& hands, const Hollowmere::M2TetrisILock& lock,
                     const std::function<void(const Target&)>& tap) {
    using namespace Hollowmere;
    const auto moves = Rules::Solve(lock.Board());
    if (!moves) throw Failure("the boot as it stands cannot be packed");
    for (const TetrominoBoard::Move& move : *moves) {
        const M2TetrisItem& piece = *lock.m_AllItems[move.piece];
        // Pieces may lie over each other: any cell of it that is in sight will do.
        const auto grip = [&] {
            for (const Image* cell : piece.m_TetrisImage) {
                if (hands.CanTap(cell)) return cell;
            }
            throw Failure(piece.GetNode()->Name() + " lies under the others");
        };
        while (piece.Piece().rotation != move.rotation) {
            if (!piece.GetIsChoose()) tap(grip());
            hands.Wait(0.4s);
            tap(lock.m_RotationImage);
        }
        const Vec2 way = lock.CellPosition(move.cell) - piece.Position();
        hands.DragBy(grip(), piece.GetNode()->Parent()->ToCanvas().Vector(way));
        hands.Wait(0.2s);
    }
}

}  // namespace Testing
