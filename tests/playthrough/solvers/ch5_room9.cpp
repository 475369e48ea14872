// Room 9: the brush's strokes along the curtain's row of digits, and the store cupboard's strips turned to the first
// three of the digits that the paint has brought up.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch5/curtain.h"
#include "game/framework/locks/wheel_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// Three strokes, just above, along and just below the row, so that every digit lies under the wash.
SOLVER(C5CurtainPaint) {
    const auto middle = [&bot](int digit) {
        return bot.Find(fmt::format("C5Curtain/Paint/Digit{}", digit))->CanvasBounds().Center();
    };
    for (const float rise : {-14.f, 0.f, 14.f}) {
        bot.Press(middle(0) + Engine::Vec2(-12, rise));
        bot.MoveTo(middle(C5CRCurtainPop::kDigits - 1) + Engine::Vec2(12, rise), 30);
        bot.Release();
        bot.Wait(0.3s);
    }
}

// Each strip is turned on from what it shows, a wandering hand's turns too, to the digit the curtain shows at its
// place; a turn waits for the one before it to end its scroll.
SOLVER(C5CupboardCode) {
    const auto& curtain = *bot.Get<C5CRCurtainPop>("C5Curtain");
    const auto& lock = *bot.Get<LockSliderText>("C5Cupboard");
    for (int strip = 0; strip < Engine::Count(lock.m_Key); ++strip) {
        const int turns = (curtain.Digits()[strip] - lock.m_MyKey[strip] + lock.m_MaxKey) % lock.m_MaxKey;
        for (int turn = 0; turn < turns; ++turn) {
            bot.Touch(fmt::format("C5Cupboard/Knob{}", strip));
            bot.Wait(0.4s);
        }
    }
}

}  // namespace Playthrough
