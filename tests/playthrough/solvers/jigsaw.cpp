// A jigsaw as a player does it: the next piece is taken from the bag and laid, by its own item or by the one that
// holds them all, with a tap on the place it belongs, and each laid piece is dragged onto its torn edge there.

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/framework/locks/jigsaw_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Where the piece belongs, on the canvas.
Engine::Vec2 PlaceOf(const JigsawPart& part) {
    return part.GetNode()->Parent()->LocalToCanvas(part.m_RegionPos);
}

void FitLaidPieces(Bot& bot, const LockJigsawBase& lock) {
    for (const JigsawPart* part : lock.m_Parts) {
        if (!part->IsOnBoard() || part->IsComplete()) continue;
        bot.Drag(Target(part), Target(PlaceOf(*part)), 12);
        bot.Wait(0.4s);
        if (!part->IsComplete()) throw Failure(fmt::format("{} did not fit on its edge", part->Name()));
    }
}

}  // namespace
}  // namespace Playthrough

LOCK_SOLVER(LockJigsawBase) {
    FitLaidPieces(bot, lock);
    for (int piece = 0; piece < Engine::Count(lock.m_Parts); ++piece) {
        const JigsawPart& part = *lock.m_Parts[piece];
        if (part.IsOnBoard()) continue;
        const std::string own = lock.m_PartName + std::to_string(piece + 1);
        const std::string item = bot.HasItem(own) ? own : lock.m_PartName;
        if (!bot.HasItem(item)) throw Failure(fmt::format("{} has no piece in the bag", lock.Name()));
        const Engine::Vec2 place = PlaceOf(part);
        bot.Do(fmt::format("use {} {},{}", item, place.x, place.y));
        bot.Wait(1.2s);
        if (!part.IsOnBoard()) throw Failure(fmt::format("{} was not laid", part.Name()));
        FitLaidPieces(bot, lock);
    }
    bot.Wait(1.5s);
}
