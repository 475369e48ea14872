/*
 * Sends a random run of taps, double taps, drags and bag taps into a chapter for as long as it has
 * a bag. Wander rolls each move and asks PointInChapter for a place, which turns down points that
 * hit nothing, a button paid for in gold or a layer outside the chapter's three. A point that
 * strikes a lock is noted in m_HasMeddled.
 */
#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "engine/ui/scene_walk.h"
#include "game/flow/ui_root.h"
#include "game/framework/lock_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

/// A button that a lost game offers for gold, which takes it at once: the bot never spends gold, wandering or not.
bool IsPaidFor(const Node& hit) {
    // The ray may strike a label or picture inside the button, so the parents are searched too.
    for (const Node* node = &hit; node; node = node->Parent())
        if (node->Name() == "Skip" || node->Name() == "Continue") return true;
    return false;
}

}  // namespace

std::optional<Vec2> Bot::PointInChapter() {
    const UIRoot& root = UIRoot::Instance();
    for (int tries = 0; tries < 50; ++tries) {
        const Vec2 point = Vec2(Roll(1136), Roll(640)) - kStageSize * .5f;
        const std::vector<Node*> hits = Raycast(Screen::FromCanvas(point));
        if (hits.empty() || IsPaidFor(*hits.front())) continue;
        // Set before the layer is checked, so it stays true even if this point is then passed
        // over.
        if (hits.front()->GetInParents<LockBase>()) m_HasMeddled = true;
        for (const Node* layer : {root.m_PanelParent, root.m_PopScaleTrans, root.m_BagPopScaleTrans}) {
            if (hits.front()->IsWithin(layer)) return point;
        }
    }
    return std::nullopt;
}

void Bot::Wander() {
    m_Doing = "wandering after " + m_Doing;
    for (int moves = Roll(12); moves > 0 && GameBase::Bag(); --moves) {
        const std::optional<Vec2> point = PointInChapter();
        const int kind = Roll(6);
        if (kind == 0) {
            const BagItem* slot = GameBase::Bag()->m_ItemList[Roll(Count(GameBase::Bag()->m_ItemList))];
            if (const Node* trigger = slot->GetNode()->Find("Trigger"); CanTap(trigger)) Tap(trigger);
        } else if (point && kind == 1) {
            Press(*point);
            // Scaling by .6 draws the drag's end towards the middle: (500, 300) becomes (300, 180)
            // before the random shift.
            MoveTo(*point * .6f + Vec2(Roll(300) - 150, Roll(200) - 100), 1 + Roll(8));
            Release();
        } else if (point) {
            Tap(*point);
            if (kind == 2) Tap(*point);
        }
        Step(Roll(40));
        if (Roll(3) == 0) Settle();
    }
    Wait(2.5s);  // what was set going comes to its end
}

}  // namespace Playthrough
