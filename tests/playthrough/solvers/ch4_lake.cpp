// The lake: the mooring posts dragged out to a square inside a square, the ice slide swiped along the search's way,
// and the boathouse photos pulled off the winter one.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/chapters/ch4/ice_slide.h"
#include "game/chapters/ch4/lake_rope.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

/// The cube drawn flat with nothing crossed: the outer square's corners, then the inner one's, in knot order.
constexpr std::array<Engine::Vec2, 8> kFlat{
    {{-200, 160}, {200, 160}, {200, -160}, {-200, -160}, {-80, 60}, {80, 60}, {80, -60}, {-80, -60}}};
/// Closer than this, a post dropped on another hides it.
constexpr float kApart = 56;

}  // namespace

// Each post goes straight to its corner. The drawing is shrunk and shifted until no corner lies on a post that has
// not moved yet, so that every post can still be grabbed where it stands.
LOCK_SOLVER(C4LakeRopeLock) {
    const auto at = [&lock](int knot) { return lock.m_Triggers[knot]->GetNode()->AnchoredPosition(); };
    std::array<Engine::Vec2, 8> corners{};
    bool isClear = false;
    for (const float scale : {1.0f, 0.85f, 0.7f, 0.55f}) {
        for (const Engine::Vec2 shift : {Engine::Vec2(0, 0), Engine::Vec2(30, 30), Engine::Vec2(-30, -30),
                                         Engine::Vec2(30, -30), Engine::Vec2(-30, 30)}) {
            for (int knot = 0; knot < 8; ++knot) corners[knot] = kFlat[knot] * scale + shift;
            isClear = std::ranges::none_of(corners, [&](Engine::Vec2 corner) {
                for (int knot = 0; knot < 8; ++knot) {
                    if (Engine::Distance(at(knot), corner) < kApart && corner != corners[knot]) return true;
                }
                return false;
            });
            if (isClear) break;
        }
        if (isClear) break;
    }
    if (!isClear) throw Failure("the posts stand where every untangled drawing would cover one");
    for (int knot = 0; knot < 8 && lock.IsPlayable(); ++knot) {
        bot.DragBy(Target(lock.m_Triggers[knot]), corners[knot] - at(knot), 12);
        bot.Wait(0.2s);
    }
}

// A swipe anywhere on the slide; each waits for the puck to stop.
LOCK_SOLVER(M4BigIceCubeLock) {
    const Engine::Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
    const Engine::Vec2 from = lock.GetNode()->CanvasBounds().Center();
    for (const IceSlideBoard::Move move : MovesFor(lock.Board())) {
        bot.DragBy(Target(from), ways[static_cast<int>(move)], 2);
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the puck to stop");
    }
}

// Every photo that lies over the winter one is pulled to the nearer side of the board.
SOLVER(LakeWallPhotos) {
    const Engine::Rect back = bot.Find("C4LakeWall/BackPhoto")->CanvasBounds();
    for (int photo = 0; photo < 7; ++photo) {
        const Engine::Node* picture = bot.Find(fmt::format("C4LakeWall/Photo{}", photo));
        if (!picture->CanvasBounds().Overlaps(back)) continue;
        const Engine::Vec2 offset = picture->CanvasBounds().Center() - back.Center();
        bot.DragBy(Target(picture), {offset.x < 0 ? -300.f : 300.f, offset.y < 0 ? -60.f : 60.f}, 10);
        bot.Wait(0.2s);
    }
}

}  // namespace Playthrough
