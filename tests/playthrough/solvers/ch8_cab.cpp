// The stop buttons in the empty bus's cab as a player presses them: the route board over the windscreen is read from
// left to right, one cream disc for each stop, and each stop's picture is found on the button stamped with the same
// one, by how the two look.

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/framework/locks/order_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// What `image` shows at a point of the canvas, clear outside its picture.
Engine::Color SeenAt(const Engine::Image& image, Engine::Vec2 canvas) {
    const Engine::Node& node = *image.GetNode();
    const Engine::Rect rect = node.LocalRect();
    const Engine::Vec2 uv = (node.CanvasToLocal(canvas) - rect.min) / rect.Size();
    const Engine::Texture& texture = *image.GetSprite()->texture;
    return texture.GetPixel(static_cast<int>(uv.x * static_cast<float>(texture.Width())),
                            static_cast<int>(uv.y * static_cast<float>(texture.Height())));
}

/// The middle of what `image` draws, weighted by how opaque it is: the centre of a round button.
Engine::Vec2 MiddleOf(const Engine::Image& image) {
    const Engine::Rect bounds = image.GetNode()->CanvasBounds();
    Engine::Vec2 sum{0};
    float weight = 0;
    for (float y = bounds.min.y; y < bounds.max.y; y += 1)
        for (float x = bounds.min.x; x < bounds.max.x; x += 1) {
            const float alpha = SeenAt(image, {x, y}).a;
            sum += Engine::Vec2(x, y) * alpha;
            weight += alpha;
        }
    if (weight == 0) throw Failure(fmt::format("the button {} shows nothing", image.GetNode()->Name()));
    return sum / weight;
}

/// A square of what `image` shows about `centre`, `kReach` canvas units each way.
constexpr int kReach = 20, kStep = 2, kSlack = 6;
std::vector<Engine::Color> PatchAt(const Engine::Image& image, Engine::Vec2 centre) {
    std::vector<Engine::Color> patch;
    for (int y = -kReach; y <= kReach; y += kStep)
        for (int x = -kReach; x <= kReach; x += kStep)
            patch.push_back(SeenAt(image, centre + Engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
    return patch;
}

float Difference(const std::vector<Engine::Color>& one, const std::vector<Engine::Color>& other) {
    float sum = 0;
    for (std::size_t at = 0; at < one.size(); ++at) {
        const Engine::Color a = one[at], b = other[at];
        sum += (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    }
    return sum;
}

/// How unlike the button's picture is to the stop's, at the best of a few small shifts of the button's square.
float Unlikeness(const std::vector<Engine::Color>& stop, const Engine::Image& button, Engine::Vec2 middle) {
    float least = std::numeric_limits<float>::max();
    for (int y = -kSlack; y <= kSlack; y += kStep)
        for (int x = -kSlack; x <= kSlack; x += kStep)
            least = std::min(
                least,
                Difference(stop, PatchAt(button, middle + Engine::Vec2(static_cast<float>(x), static_cast<float>(y)))));
    return least;
}

bool IsCream(Engine::Color color) {
    return color.r > 0.85f && color.g > 0.82f && color.b > 0.72f;
}

/// The middles of the route board's discs from left to right, found along a line a little under the board's middle,
/// where the discs are cream from edge to edge and the pictures on them have ended.
std::vector<Engine::Vec2> StopsOnTheBoard(const Engine::Image& wall, const Engine::Rect& board) {
    const float middle = board.Center().y;
    const float line = middle - board.Size().y * 0.26f;
    std::vector<Engine::Vec2> stops;
    float runStart = 0;
    bool inRun = false;
    for (float x = board.min.x; x <= board.max.x + 1; x += 1) {
        const bool cream = x <= board.max.x && IsCream(SeenAt(wall, {x, line}));
        if (cream && !inRun) runStart = x;
        if (!cream && inRun && x - runStart >= 6) stops.push_back({(runStart + x - 1) / 2, middle});
        inRun = cream;
    }
    return stops;
}

}  // namespace
}  // namespace Playthrough

CLOSE_UP_SOLVER(C8CabButtons, LockSequenceBase) {
    const Engine::Node& closeUp = *lock.GetNode();
    const Engine::Image* wall = nullptr;
    for (const Engine::Node* child : closeUp.Children())
        if (const auto* image = child->Get<Engine::Image>(); image && image->GetSprite() && !wall) wall = image;
    if (!wall) throw Failure("the cab has no picture");
    const Engine::Rect board = bot.Find("C8CabButtons/Route")->CanvasBounds();
    const std::vector<Engine::Vec2> stops = StopsOnTheBoard(*wall, board);
    const int buttons = Engine::Count(lock.m_Triggers);
    if (Engine::Count(stops) != buttons)
        throw Failure(fmt::format("the route board shows {} stops for {} buttons", stops.size(), buttons));

    std::vector<Engine::Vec2> middles;
    for (const Image* button : lock.m_Triggers) middles.push_back(MiddleOf(*button));
    std::vector<int> presses;
    for (const Engine::Vec2 stop : stops) {
        const std::vector<Engine::Color> seen = PatchAt(*wall, stop);
        int best = -1;
        float least = std::numeric_limits<float>::max();
        for (int button = 0; button < buttons; ++button) {
            const float unlike = Unlikeness(seen, *lock.m_Triggers[button], middles[button]);
            if (unlike < least) least = unlike, best = button;
        }
        if (std::ranges::find(presses, best) != presses.end())
            throw Failure(fmt::format("two stops of the route board look like button {}", best));
        presses.push_back(best);
    }
    for (const int button : presses) bot.Touch(Target(lock.m_Triggers[button]));
    bot.WaitUntil([&] { return lock.m_LockOpend; }, 3s, "the panel's lamp to turn green");
}
