// The hall floor as a player works it from what is on the screen: the bolted tiles are the givens, and the one floor
// that the card's rules allow around them is found by the rules' own search and laid tile by tile.

#include <algorithm>

#include "engine/base/lists.h"
#include "game/chapters/ch8/hall_floor.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;

LOCK_SOLVER(C8OthelloLock) {
    TwoColourGrid seen;
    for (int cell = 0; cell < TwoColourGrid::kCells; ++cell) {
        const auto shown = std::ranges::find(lock.m_Sprites, lock.m_SpriteImage[cell]->GetSprite());
        if (shown == lock.m_Sprites.end()) throw Fault("a tile of the hall floor shows no tile picture");
        seen.cells[cell] = static_cast<int>(shown - lock.m_Sprites.begin());
        seen.fixed[cell] = lock.m_BackImage[cell]->GetNode()->IsActiveInTree();
    }
    for (const int cell : MovesFor(seen)) bot.Touch(lock.m_Triggers[cell]);
}
