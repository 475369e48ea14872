// The wood: the phone's pages, the bird-box post's strips, the woodpile box's lid and the den's door.

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/lists.h"
#include "game/chapters/ch4/secret_house.h"
#include "game/chapters/ch4/wood_box.h"
#include "game/chapters/ch4/wood_switch.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

// Goes from whatever page the phone shows to its comments.
SOLVER(C4PhoneComments) {
    if (bot.IsShown("C4Phone/Screen/Comments")) return;
    if (bot.IsShown("C4Phone/Screen/Chat")) bot.Do("tap C4Phone/Screen/Chat/Back");
    if (!bot.IsShown("C4Phone/Screen/Video")) bot.Do("tap C4Phone/Screen/VideoApp");
    bot.Do("tap C4Phone/Screen/Video/CommentsButton");
    bot.Do("wait 0.5");
}

// The strips do not show how far each has slid, so they are put back as laid out and slid by the rules' own search.
LOCK_SOLVER(C4WoodSwitchLock) {
    const std::string name = lock.GetNode()->Name();
    bot.Do("reset");
    bot.Wait(0.5s);
    for (const WoodStrips::Move strip : MovesFor(lock.Puzzle())) {
        bot.Touch(fmt::format("{}/Strip{}", name, strip));
        bot.Wait(0.4s);
    }
}

// Each rectangle is a slow drag from one corner tile to the other, which the tiles between hear as it passes.
LOCK_SOLVER(M4WoodBoxLock) {
    const std::string name = lock.GetNode()->Name();
    for (const WoodBoxBoard::Move& move : MovesFor(lock.Board())) {
        bot.Drag(fmt::format("{}/Tile{}", name, move.from), fmt::format("{}/Tile{}", name, move.to), 20);
        bot.Wait(0.8s);
    }
}

// A slot that is to change takes out its inlay, or takes one chosen from those still on the ledge.
LOCK_SOLVER(C4SHSecretDoorLock) {
    for (const InlayDoor::Move slot : MovesFor(lock.Board())) {
        if (lock.InlayIn(slot) < 0) {
            int inlay = 0;
            const auto isIn = [&](int which) {
                for (int other = 0; other < C4SHSecretDoorLock::kSlots; ++other) {
                    if (lock.InlayIn(other) == which) return true;
                }
                return false;
            };
            while (isIn(inlay)) ++inlay;
            if (lock.Chosen() != inlay) bot.Touch(lock.m_InlayImage.at(inlay));
        }
        bot.Touch(lock.m_Triggers[slot]);
        bot.Wait(1.3s);
    }
}
