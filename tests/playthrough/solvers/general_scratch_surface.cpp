// Scratch surfaces: wiped or painted stroke by stroke across the picture, a row under the last, until it is done.

#include "game/framework/hotspots/scratch_surface.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Strokes from side to side down the surface at `path`, rows closer than the brush is wide, until it completes.
void WorkOver(Bot& bot, const std::string& path) {
    const UIDETB& surface = *bot.Get<UIDETB>(path);
    const Engine::Rect box = bot.Find(path)->CanvasBounds();
    const float row = std::max(8.f, static_cast<float>(surface.m_BrushScale) * .3f);
    for (float y = box.max.y - row * .5f; y > box.min.y && !surface.IsCompleting() && !surface.IsDone(); y -= row) {
        bot.Press(Engine::Vec2(box.min.x + 6, y));
        bot.MoveTo(Engine::Vec2(box.max.x - 6, y), 14);
        bot.Release();
        bot.Wait(0.1s);
    }
    bot.Wait(1.5s);
}

}  // namespace

// The film on the perspex over the driver's rules at the bus stop.
SOLVER(C8NoticeGrime) {
    WorkOver(bot, "C8Notice/Grime");
}

}  // namespace Playthrough
