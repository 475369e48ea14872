// The tree house: the sliding box, played by the search's swipes and turns from where its pieces stand, and the
// threads board, each pair's thread drawn by one drag through its cells.

#include <fmt/core.h>

#include "game/chapters/ch4/path_grid.h"
#include "game/chapters/ch4/tree_box.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// A turn is a tap on the knob; a slide is a short swipe on the piece in that slot, which slides it one slot.
LOCK_SOLVER(C4TreeHBoxLock) {
    const std::string name = lock.GetNode()->Name();
    const auto pieceAt = [&](int slot) {
        for (int piece = 0;; ++piece) {
            const std::string path = fmt::format("{}/Slots/Piece{}", name, piece);
            if (!bot.TryFind(path)) throw Failure(fmt::format("no piece in slot {}", slot));
            if (bot.Get<C4TreeHGraphItem>(path)->m_itemIndex == slot) return path;
        }
    };
    for (const TreeBoxBoard::Move& move : MovesFor(lock.Board())) {
        if (move.way == 0) {
            bot.Touch(lock.m_Triggers[0]);
        } else {
            bot.DragBy(Target(pieceAt(move.slot)), {40.0f * static_cast<float>(move.way), 0}, 8);
        }
        bot.WaitUntil([&lock] { return !lock.IsBusy(); }, 5s, "the box to settle");
    }
}

// Pressing a colour's knot wipes whatever of that colour was drawn, and its thread, drawn afresh along its path,
// cuts any other colour's stray thread in the way; so the six paths, which share no cell, can be drawn from anywhere.
LOCK_SOLVER(M4LockDragNoCross) {
    for (const std::vector<int>* path : {&lock.m_LineRedKey, &lock.m_LineOrangeKey, &lock.m_LineGreenKey,
                                         &lock.m_LineYellowKey, &lock.m_LineBlueKey, &lock.m_LineGreyKey}) {
        if (!lock.IsPlayable()) return;
        bot.Press(lock.m_Triggers[path->front()]);
        for (std::size_t k = 1; k < path->size(); ++k) bot.MoveTo(lock.m_Triggers[(*path)[k]], 3);
        bot.Release();
        bot.Wait(0.1s);
    }
}

}  // namespace Playthrough
