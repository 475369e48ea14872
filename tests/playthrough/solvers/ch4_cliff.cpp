// The snow cliff, climbed by holding its button for as long as each step wants, and the sweet tin, tilted one slide
// at a time.

#include "engine/physics/collider.h"
#include "game/chapters/ch4/snow_cliff.h"
#include "game/chapters/ch4/tilt_box.h"
#include "game/windows/widgets/repeat_button.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;
using namespace std::chrono_literals;

namespace {

/// How far clear of a hazard a landing foot keeps.
constexpr float kMargin = 6;

Rect OnCanvas(const Collider& collider) {
    return collider.GetNode()->ToCanvas().Bounds(collider.LocalRect());
}

/// The foot that the held button raises from its rest, or -1 while neither has moved.
int RaisedFoot(const M4SnowCliffLock& lock) {
    for (int foot = 0; foot < 2; ++foot) {
        if (lock.m_FootTrans[foot]->AnchoredPosition().y > lock.m_FootDownPoint[foot]->AnchoredPosition().y)
            return foot;
    }
    return -1;
}

/// The longest hold whose landing keeps the foot clear of every hazard on the cliff as it stands, or 0.
int SafeCharge(const M4SnowCliffLock& lock, int foot) {
    const Node* node = lock.m_FootTrans[foot];
    const Rect crampon = OnCanvas(*lock.m_footCrash[foot]->Get<Collider>());
    const Vec2 rest = lock.m_FootDownPoint[foot]->AnchoredPosition();
    const Vec2 up = lock.m_FootUpPoint[foot]->AnchoredPosition();
    const std::vector<Collider*> hazards = lock.m_TreeImage->GetAllInChildren<Collider>();
    for (int charge = M4SnowCliffLock::kFullCharge; charge > 0; charge -= M4SnowCliffLock::kChargeStep) {
        const Vec2 landing(up.x, rest.y + static_cast<float>(charge) + lock.StepHeight(foot, charge));
        const Vec2 shift = node->Parent()->ToCanvas().Vector(landing - node->AnchoredPosition());
        const Rect there{crampon.min + shift - Vec2(kMargin), crampon.max + shift + Vec2(kMargin)};
        const bool isClear = std::ranges::none_of(hazards, [&there](const Collider* hazard) {
            return hazard->IsEnabled() && OnCanvas(*hazard).Overlaps(there);
        });
        if (isClear) return charge;
    }
    return 0;
}

}  // namespace

// Each step: press, see which foot rises, pick the longest hold that lands it clear of the icicles, stones and glaze
// in view, and let go when the foot has risen that far. A slip, which wandering could cause, is climbed again.
LOCK_SOLVER(M4SnowCliffLock) {
    const Node* button = lock.GetNode()->GetInChildren<RepeatButton>()->GetNode();
    const std::string restart = lock.GetNode()->Name() + "/" + lock.m_GameOver->Name() + "/Restart";
    for (int step = 0; step < 40 && !bot.IsDone(lock.m_OpreationName); ++step) {
        bot.WaitForInput();
        if (lock.m_GameOver->IsActiveInTree()) {
            bot.Touch(restart);
            bot.Wait(2.5s);
            continue;
        }
        bot.Press(button);
        bot.Step();
        const int foot = RaisedFoot(lock);
        if (foot < 0) throw Failure("the climb button raises neither foot");
        const int charge = SafeCharge(lock, foot);
        if (charge == 0) throw Failure("no hold lands the foot clear of the hazards");
        const Node* raised = lock.m_FootTrans[foot];
        const float rest = lock.m_FootDownPoint[foot]->AnchoredPosition().y;
        for (int frame = 0; frame < 120 && raised->AnchoredPosition().y - rest < static_cast<float>(charge); ++frame)
            bot.Step();
        bot.Release();
        bot.Wait(0.5s);
        bot.WaitForInput();
    }
    bot.Settle();
}

// Every candy slides on for a while after a tilt, and a tilt meanwhile would be lost.
LOCK_SOLVER(C4SF3BoxLock) {
    for (const int direction : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[direction]);
        for (int frame = 0; lock.IsSliding() && frame < 600; ++frame) bot.Wait(0.05s);
    }
}

// The levers open as the hut is entered; a player who closed them opens them again from the board.
SOLVER(LiftLevers) {
    if (!bot.IsShown("C4LiftLevers")) bot.Touch("C4SkiLift/Board");
    bot.Do("solve C4LiftLevers");
}

}  // namespace Playthrough
