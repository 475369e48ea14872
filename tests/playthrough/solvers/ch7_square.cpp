// The square's locks: the camera's shutter pressed as the horse, turned as the corner card shows, will be in the
// middle once the shutter has closed; the magic lantern's strips set to the slides painted on the carousel's shields;
// the ball board pushed from the balls as they lie, by its own search; the pub door knocked in the chalk's rhythm; and
// the paving tiles swapped into the pictures of the notebook's rubbing.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/camera.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/notebook.h"
#include "game/chapters/ch7/paving.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// The index of the picture that `image` shows among `sprites`, or -1.
int PictureOf(const Engine::Image* image, const std::vector<SpriteRef>& sprites) {
    const auto found = std::ranges::find(sprites, image ? image->GetSprite() : nullptr);
    return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

}  // namespace

namespace Playthrough {

// The horse is turned first, then watched frame by frame: the photo is of the moment the shutter is pressed, so it is
// pressed as the horse, a frame on at the speed it is seen to go, stands in the crosshair. A photo that stopped it
// short is taken again after the next press sets it going.
LOCK_SOLVER(M7TakePicturesLock) {
    constexpr float kAim = 20;
    constexpr int kMostShots = 12;
    const Engine::Node* horse = lock.m_MoveImage->GetNode();
    for (int shot = 0; shot < kMostShots && !lock.m_LockOpend; ++shot) {
        if (lock.IsPaused()) {
            bot.Touch(lock.m_Triggers[0]);
            bot.Wait(0.6s);
            continue;
        }
        while (lock.Turn() != lock.WantedTurn()) {
            bot.Touch(lock.m_Triggers[1]);
            bot.Wait(0.2s);
        }
        float x = horse->AnchoredPosition().x;
        bot.WaitUntil(
            [horse, &x] {
                const float last = std::exchange(x, horse->AnchoredPosition().x);
                return x > last && std::abs(x + (x - last)) < kAim;
            },
            10s, "the horse nearing the middle");
        bot.Tap(lock.m_Triggers[0]);
        bot.Wait(0.6s);
    }
    bot.Wait(1.5s);
}

// Each strip is turned on to the slide that the shield in its place shows.
LOCK_SOLVER(M7SMagicRoomLock) {
    for (int strip = 0; strip < static_cast<int>(lock.m_TipsImage.size()); ++strip) {
        const int slide = PictureOf(lock.m_TipsImage[strip], lock.m_TipsSprite);
        if (slide < 0) throw Failure(fmt::format("shield {} shows no slide", strip));
        for (int tap = 0; tap < 2 * lock.m_MaxKey && lock.m_MyKey[strip] != slide && !lock.m_LockOpend; ++tap) {
            bot.Touch(lock.m_Triggers[strip]);
            bot.Wait(0.25s);
        }
    }
    bot.Wait(1.5s);
}

// The fewest pushes from the balls as they lie, each let land before the next, on the arrows as the square's board
// names them.
CLOSE_UP_SOLVER(C7BallBoard, M7SMoveBallLock) {
    const std::string board = lock.GetNode()->Name();
    constexpr std::array<const char*, 4> kArrows{"Up", "Down", "Left", "Right"};
    bot.WaitUntil([&lock] { return !lock.IsAction(); }, 5s, "the balls to land");
    const auto pushes = lock.Board().Solve();
    if (!pushes) throw Failure("the ball board as it lies cannot be solved");
    for (const int push : *pushes) {
        bot.Touch(fmt::format("{}/{}", board, kArrows[push]));
        bot.WaitUntil([&lock] { return !lock.IsAction(); }, 5s, "the balls to land");
    }
    bot.Wait(1.5s);
}

// The paving's tiles as the notebook's rubbing pictures them: each place in turn takes the first later tile that
// shows its picture and is not already right.
LOCK_SOLVER(M7SConcealedLock) {
    const auto* notebook = bot.Get<C7GCNotebookPop>("C7GCNotebookPop");
    if (!notebook) throw Failure("the paving's pattern is in the notebook, which is not to be found");
    std::vector<int> pattern;
    for (const Engine::Image* picture : notebook->m_KeyImage) pattern.push_back(PictureOf(picture, lock.m_Sprites));
    if (pattern.size() != lock.m_MyKey.size() || std::ranges::count(pattern, -1) > 0)
        throw Failure("the notebook's rubbing does not picture every tile");
    if (lock.ChooseIndex() >= 0) bot.Touch(lock.m_Triggers[lock.ChooseIndex()]);
    for (int tile = 0; tile < static_cast<int>(pattern.size()) && !lock.m_LockOpend; ++tile) {
        if (lock.m_MyKey[tile] == pattern[tile]) continue;
        int from = tile + 1;
        while (from < static_cast<int>(pattern.size()) &&
               (lock.m_MyKey[from] != pattern[tile] || lock.m_MyKey[from] == pattern[from]))
            ++from;
        if (from == static_cast<int>(pattern.size())) throw Failure("the tiles cannot make the notebook's pattern");
        bot.Touch(lock.m_Triggers[tile]);
        bot.Touch(lock.m_Triggers[from]);
        bot.Wait(0.2s);
    }
    bot.Wait(1.5s);
}

}  // namespace Playthrough

// The chalk on the step: one knock, a long gap, two close together, and then the door left be while it answers.
SOLVER(PubDoorKnock) {
    constexpr char kDoor[] = "C7PubDoor/Door";
    bot.TapWhenReady(kDoor);
    bot.Wait(2.5s);
    bot.TapWhenReady(kDoor);
    bot.Wait(0.5s);
    bot.TapWhenReady(kDoor);
    bot.Wait(2s);
}
