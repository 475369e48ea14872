// The nursery's locks: the quilt reasoned out from the givens of the board drawn, square by square with the number
// buttons; the pattern pieces dragged onto their places one figure at a time; and the rocking horse walked over the
// rug from the tile it stands on.

#include "game/chapters/ch6/drag_fit.h"
#include "game/chapters/ch6/jigsaw_sudoku.h"
#include "game/chapters/ch6/piece_tour.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// The board drawn, from its givens alone, by the steps a player reasons with; a square that a wandering hand filled
// otherwise is written over.
CLOSE_UP_SOLVER(C6Quilt, C6BSudokuLock) {
    const auto deals = lock.Deals();
    const JigsawSudoku& drawn = deals.at(static_cast<std::size_t>(lock.KeyIndex())).second;
    const auto moves = drawn.Solve();
    if (!moves) throw Failure("the quilt cannot be reasoned out from its givens");
    for (const auto& [cell, digit] : *moves) {
        if (lock.Board().cells[cell] == digit) continue;
        if (lock.ChooseIndex() != cell) bot.Touch(lock.m_Triggers[cell]);
        bot.Touch(lock.m_NumberButton[digit - 1]);
    }
}

// Each piece of the figure on the sheet is dragged onto its place; the next figure waits for the sheet to roll on.
CLOSE_UP_SOLVER(C6PatternPieces, C6BTangramLock) {
    for (int figure = 0; figure < C6BTangramLock::kStages && !lock.m_LockOpend; ++figure) {
        const int stage = lock.Stage();
        for (DragFitPiece* piece : lock.GetTangramForIndex(stage)) {
            if (piece->ChargeCorrect()) continue;
            bot.DragBy(Testing::Target(piece->GetNode()), piece->KeyPos() - piece->Position(), 12);
            bot.Wait(0.2s);
        }
        bot.WaitUntil([&lock, stage] { return lock.m_LockOpend || lock.Stage() != stage; }, 10s,
                      "the sheet to roll on");
        bot.Wait(0.3s);
    }
}

// The search's walk from the horse's tile, each move once the last glide has ended.
CLOSE_UP_SOLVER(C6RockingHorse, C6BChessLock) {
    bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the horse to stand still");
    const auto walk = lock.Board().Solve();
    if (!walk) throw Failure("the rug cannot be covered from the horse's tile");
    for (const int tile : *walk) {
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the horse to stand still");
        bot.Touch(lock.m_Triggers[tile]);
    }
}

}  // namespace Playthrough
