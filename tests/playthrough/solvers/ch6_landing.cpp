// The landing's locks: the portraits tapped by the years read off their plates, oldest first; the embroidery frame's
// threads drawn along its answer; the glass door's switches each stepped round to its symbol; and the box room's pieces
// slid, a board at a time, along the shortest way out found from the floor as it stands.

#include <fmt/core.h>
#include <algorithm>

#include "game/chapters/ch6/embroidery.h"
#include "game/chapters/ch6/symbol_switch.h"
#include "game/framework/locks/order_locks.h"
#include "game/framework/locks/sliding_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// Each plate is the layer of its year, so the years sort as their names do.
SOLVER(C6PortraitsByYears) {
    const auto& portraits = *bot.Get<LockSequeseSpriteBase>("C6Portraits");
    std::vector<std::pair<std::string, int>> years;
    for (int i = 0; i < std::ssize(portraits.m_Triggers); ++i)
        years.emplace_back(bot.Get<Image>(fmt::format("C6Portraits/Plate{}", i))->GetSprite()->name, i);
    std::ranges::sort(years);
    for (int attempt = 0; attempt < 3 && portraits.IsPlayable(); ++attempt) {
        // An order that a wandering hand began is finished off, and flickers back to none.
        while (!portraits.m_MyKey.empty() && portraits.m_MyKey.size() < portraits.m_Key.size())
            bot.Touch(portraits.m_Triggers[0]);
        bot.WaitUntil([&portraits] { return portraits.m_MyKey.empty() || !portraits.IsPlayable(); }, 5s,
                      "the portraits to fall back");
        for (const auto& [year, portrait] : years) {
            if (portraits.IsPlayable()) bot.Touch(portraits.m_Triggers[portrait]);
        }
        bot.Wait(1s);
    }
}

// Pressing a colour's end wipes that colour, and its thread, drawn afresh, cuts any other in its way; so the answer's
// threads, which fill the frame between them, can be drawn over whatever is there.
CLOSE_UP_SOLVER(C6Embroidery, C6LockDragNoCross) {
    for (int colour = 1; colour <= lock.Colours() && lock.IsPlayable(); ++colour) {
        const std::vector<int>& thread = lock.Thread(colour);
        bot.Press(lock.m_Triggers[thread.front()]);
        for (std::size_t k = 1; k < thread.size(); ++k) bot.MoveTo(lock.m_Triggers[thread[k]], 3);
        bot.Release();
        bot.Wait(0.1s);
    }
}

// Each switch stepped on from the symbol it shows to its own.
CLOSE_UP_SOLVER(C6GlassDoor, C6SFSwitchLock) {
    for (int i = 0; i < std::ssize(lock.m_Key) && lock.IsPlayable(); ++i) {
        while (lock.IsPlayable() && lock.m_MyKey[i] != lock.m_Key[i]) {
            const int before = lock.m_MyKey[i];
            bot.Touch(lock.m_Triggers[i]);
            if (lock.m_MyKey[i] == before) throw Failure(fmt::format("switch {} does not turn", i));
        }
    }
}

CLOSE_UP_SOLVER(C6BoxRoom, LockHuaRongDaoGame) {
    const std::vector<HeroChess*> pieces = lock.Pieces();
    for (const Rules::SlidingPuzzle::Move& move : MovesFor(lock.Puzzle())) {
        const Engine::Int2 way = Rules::kDirections[move.direction];
        const HeroChess& piece = *pieces[move.block];
        const Engine::Vec2 offset(static_cast<float>(way.x * piece.m_interval),
                                  static_cast<float>(-way.y * piece.m_interval_y));
        bot.DragBy(Target(piece.GetNode()), offset, 12);
        bot.Wait(0.2s);
    }
}

}  // namespace Playthrough
