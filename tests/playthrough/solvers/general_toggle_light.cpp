// Lights of which each switches some others too, played as a player plays them. Which lights are lit is read off
// their pictures. Which must be lit is read off the close-up as it is drawn: its clue is a row of shapes, one for each
// light, filled in with colour where the light is to be lit and left pale where it is not, and the scene marks a solid
// spot of each shape with a zone `Pattern$i` (on the landing, the shapes of the nursery's door plate). The presses
// are then worked out by the lights' own rule, each light flipping together with those it switches.

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_filters.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_walk.h"
#include "game/framework/locks/lights_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// A shape filled in with colour, against the pale paint of an empty one.
constexpr float kLeastFillSaturation = 0.35f;
/// A light counts as lit while its glow is more than half up.
constexpr float kLitAlpha = 0.5f;

std::vector<int> SeenLights(const ToggleLightLockBase& lock) {
    std::vector<int> lit;
    for (const Image* glow : lock.m_LightImage) {
        lit.push_back(glow && glow->GetNode()->IsActiveInTree() && glow->Alpha() > kLitAlpha ? 1 : 0);
    }
    return lit;
}

/// The stage as the player sees it, with one canvas unit to a pixel and the origin at its bottom left.
Engine::Bitmap DrawnStage() {
    Engine::DrawList list;
    Engine::DrawScene(list);
    return Engine::RenderOffscreen(list, Engine::Global<Engine::ScreenFilters>(), Engine::Int2(Engine::kStageSize),
                                   Engine::Time::Now());
}

/// How coloured the picture is about a point of the canvas: the spread between its strongest and weakest channel.
float SaturationAt(const Engine::Bitmap& picture, Engine::Vec2 canvas) {
    const int x = static_cast<int>(canvas.x + picture.size.x * .5f);
    const int y = static_cast<int>(canvas.y + picture.size.y * .5f);
    float sum = 0;
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (!picture.Contains(x + dx, y + dy)) continue;
            const Engine::Color color = picture.At(x + dx, y + dy).ToColor();
            sum += std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
            ++count;
        }
    }
    return count ? sum / static_cast<float>(count) : 0;
}

/// The lights that the close-up's clue asks to be lit, as drawn.
std::vector<int> DrawnPattern(Bot& bot, const ToggleLightLockBase& lock) {
    const Engine::Node* closeUp = lock.GetNode();
    const Engine::Bitmap picture = DrawnStage();
    std::vector<int> pattern;
    for (int light = 0; light < Engine::Count(lock.m_LightImage); ++light) {
        const std::string path = fmt::format("{}/Pattern{}", closeUp->Name(), light);
        const Engine::Node* spot = bot.TryFind(path);
        if (!spot) throw Failure(path + " does not mark the clue's shape for that light");
        pattern.push_back(SaturationAt(picture, spot->CanvasPosition()) > kLeastFillSaturation ? 1 : 0);
    }
    return pattern;
}

}  // namespace

LOCK_SOLVER(ToggleLightLockBase) {
    if (!lock.IsPlayable()) return;
    // The fades of the last presses finish before the lights are read.
    bot.Wait(1.2s);
    const Rules::Lights board = LightsBoard(SeenLights(lock), DrawnPattern(bot, lock), lock.m_meterBoxInfo);
    TapTriggers(bot, lock, MovesFor(board));
}
