/*
 * Two close-ups of the collapse: one reads the values of its hotspots to show a hint or open the
 * door, the other shakes a tapped beam and then shows a remark. The progress lies in the hotspots,
 * which are read afresh on each call.
 */
#include "game/chapters/ch4/collapse.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kDoorHint[] = "4_907";
constexpr char kWoodRemark[] = "4_908";
constexpr char kWoodSound[] = "Woodrolling";
constexpr float kShakeSeconds = 1;
constexpr ShakeStyle kShake{.strength = Vec2(2), .vibrato = 10, .randomness = 90, .fadesOut = true};

}  // namespace

REGISTER_COMPONENT(C4CollapseDoorPop);
REGISTER_COMPONENT(C4CollapseWoodPop);

void C4CollapseDoorPop::Describe(Type<C4CollapseDoorPop>& type) {
    using Pop = C4CollapseDoorPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_Item>()
        .Field<&Pop::m_Door>()
        .Operation("FaileTipe", &Pop::FaileTipe)
        .Operation("OpenDoor", &Pop::OpenDoor);
}

void C4CollapseDoorPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Item, 1).Set(m_Door);
}

void C4CollapseDoorPop::FaileTipe() const {
    // Each item at exactly 1 asks for the hint, so two of them call ShowTopTip twice; items at 0
    // or 2 ask for none.
    for (const OperationItem* item : m_Item) {
        if (item->Value() == 1) ShowTopTip(kDoorHint);
    }
}

void C4CollapseDoorPop::OpenDoor() const {
    // Values of 1, 2 and 1 open the door; a single 0 keeps it shut. all_of is also true for an
    // empty list, which Check rules out.
    if (std::ranges::all_of(m_Item, [](const OperationItem* item) { return item->Value() != 0; })) m_Door->Btn_Open();
}

void C4CollapseWoodPop::Describe(Type<C4CollapseWoodPop>& type) {
    using Pop = C4CollapseWoodPop;
    type.Extends<BagPopBase>().Field<&Pop::m_WoodTrans>().Operation("ShakeWood", &Pop::ShakeWood);
}

void C4CollapseWoodPop::ShakeWood(int index) const {
    if (!InRange(m_WoodTrans, index)) return;
    Node* beam = m_WoodTrans[index];
    // A shake begun over another would leave the beam off its place.
    Tweens::Complete(beam);
    Tweens::Shake(beam, kShakeSeconds, kShake);
    PlayEffect(kWoodSound);
    // Waits as long as the shake lasts, so the remark comes when the beam is at rest.
    DelayAction(kShakeSeconds, [this] { ShowTopTip(kWoodRemark); });
}

}  // namespace Hollowmere
