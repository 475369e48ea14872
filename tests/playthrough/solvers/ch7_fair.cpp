// The fair's locks as a player works them from what is on the screen: the masks swapped until each hangs under the
// card with its face; the lanterns pressed, by the frame's own rule, from the colours they show back to those painted
// on the plate; the hearts swiped the searched way, a honeycomb at a time; and the balloons popped with the blade,
// clear of any that has darkened into a bomb.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/balloons.h"
#include "game/chapters/ch7/box_swap.h"
#include "game/chapters/ch7/colour_cells.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/sweethearts.h"
#include "game/framework/locks/board_search.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Where the picture an image shows stands among `sprites`.
int Shown(const Image* image, const std::vector<SpriteRef>& sprites) {
    return static_cast<int>(std::ranges::find(sprites, image->GetSprite()) - sprites.begin());
}

}  // namespace

// Each place in turn is given the mask whose face its card shows, by swapping it in from where it hangs. A place
// chosen by a stray tap is tapped again first, which lets it go.
LOCK_SOLVER(M7GFBoxLock) {
    if (lock.ChooseIndex() >= 0) bot.Touch(lock.m_Triggers[lock.ChooseIndex()]);
    const auto maskOn = [&lock](int place) { return Shown(lock.m_MaskImage[place], lock.m_MaskSprite); };
    const int places = Engine::Count(lock.m_MaskImage);
    for (int place = 0; place < places && !lock.m_LockOpend; ++place) {
        const int wanted = Shown(lock.m_TipsImage[place], lock.m_TipsSprite);
        if (maskOn(place) == wanted) continue;
        int from = place + 1;
        while (from < places && maskOn(from) != wanted) ++from;
        if (from == places) throw Failure(fmt::format("no mask has the face on card {}", place));
        bot.Touch(lock.m_Triggers[from]);
        bot.Touch(lock.m_Triggers[place]);
        bot.Wait(0.2s);
    }
}

// The lanterns' colours as they are lit, searched by the frame's rule toward the colours on the brass plate; a frame
// that a scramble has left right takes one press and its undoing.
LOCK_SOLVER(M7GFChangeColorLock) {
    bot.Wait(0.7s);
    LanternBoard board = lock.Board();
    for (int cell = 0; cell < Ch7Layouts::kLanternCells; ++cell) {
        const bool isButton = Has(Ch7Layouts::kLanternButtonCells, cell);
        board.colours[cell] = Shown(lock.m_ColorImage[cell], isButton ? lock.m_ColorButtonSprite : lock.m_ColorSprite);
    }
    board.key.assign(Ch7Layouts::kLanternKey.begin(), Ch7Layouts::kLanternKey.end());
    std::vector<int> presses = MovesFor(board);
    if (presses.empty()) presses = {0, 0};
    for (const int button : presses) {
        bot.Touch(lock.m_Triggers[button]);
        bot.Wait(0.7s);
    }
}

// One swipe at a time, each the first of the search from where the hearts stand, so that a swipe a stray drag has
// bent is mended by the next; between honeycombs the doors close and open.
LOCK_SOLVER(M7HexagonLock) {
    constexpr std::array kSwipes{Engine::Vec2(0, 90),  Engine::Vec2(90, 90),   Engine::Vec2(90, -90),
                                 Engine::Vec2(0, -90), Engine::Vec2(-90, -90), Engine::Vec2(-90, 90)};
    for (int swipes = 0; swipes < 120 && !lock.m_LockOpend; ++swipes) {
        bot.Wait(0.4s);
        if (lock.IsAction()) continue;
        const std::vector<int> moves = MovesFor(lock.Board());
        if (moves.empty()) continue;
        bot.DragBy(Testing::Target("C7Sweethearts/Board"), kSwipes[moves.front()], 10);
    }
    bot.Wait(1.5s);
}

// The blade is slid under the lowest balloon coming down whose colour the board still counts, then to and fro through
// it as it reaches the blade (a blade at rest cuts nothing), and kept clear of any balloon that has started to darken.
// A run that ends on a bomb starts again, for nothing.
LOCK_SOLVER(M7GFBalloonHitLock) {
    const Node* blade = lock.m_M7GFKnife->GetNode();
    const float line = blade->AnchoredPosition().y;
    constexpr float kReach = 140;  // how far either side of a bomb the blade keeps
    float sweep = 16;
    for (int tick = 0; tick < 3000 && !lock.m_LockOpend; ++tick) {
        if (lock.m_GameOver->IsActive()) {
            bot.Wait(1.5s);
            // A bare tap, and watching again as soon as the stall is back, its blade in the middle and harmless until
            // it is slid.
            bot.Tap(lock.m_GameOver->Find("Restart"));
            bot.WaitUntil([&] { return !lock.m_GameOver->IsActive() && bot.CanTap(Testing::Target(blade)); }, 10s,
                          "the stall back after a restart");
            continue;
        }
        const float at = blade->AnchoredPosition().x;
        std::optional<float> goal;
        float lowest = 0;
        std::vector<float> bombs;
        for (const Ref<M7GFBalloon>& seen : lock.Balloons()) {
            const M7GFBalloon* balloon = seen.Get();
            if (!balloon || !balloon->m_IsMove) continue;
            const Engine::Vec2 where = balloon->GetNode()->AnchoredPosition();
            if (balloon->m_IsChangeBomb) {
                if (where.y > line - 120 && where.y < line + 260) bombs.push_back(where.x);
                continue;
            }
            if (lock.m_MyKey[balloon->m_Type] <= 0 || where.y < line - 20) continue;
            if (!goal || where.y < lowest) goal = where.x, lowest = where.y;
        }
        const auto isClear = [&bombs](float from, float to) {
            return std::ranges::none_of(bombs, [&](float bomb) {
                return bomb > std::min(from, to) - kReach && bomb < std::max(from, to) + kReach;
            });
        };
        float to = at;
        if (goal && isClear(at, *goal)) {
            to = *goal;
        } else if (!isClear(at, at)) {
            // Out of a bomb's way, to whichever side is clear.
            for (const float side : {at - 2.5f * kReach, at + 2.5f * kReach}) {
                if (std::abs(side) < 540 && isClear(side, side)) {
                    to = side;
                    break;
                }
            }
        }
        if (std::abs(to - at) > 8) {
            bot.DragBy(Testing::Target(blade), {std::clamp(to - at, -260.f, 260.f), 0}, 6);
        } else if (goal && lowest < line + 50) {
            bot.DragBy(Testing::Target(blade), {sweep, 0}, 3);
            sweep = -sweep;
        } else {
            bot.Wait(0.1s);
        }
    }
    bot.Wait(1.5s);
}

}  // namespace Playthrough
