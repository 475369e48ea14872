/*
 * Sets the switch's first state and starts the wheel's endless turn.
 */
#include "game/chapters/ch1/treatment_room.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Hollowmere {
namespace {

constexpr char kSwitchOn[] = "TouchC1TBElectricBoxSwitchOn";
constexpr char kSwitchOff[] = "TouchC1TBElectricBoxSwitchOff";
constexpr float kTurnSeconds = 4;

}  // namespace

REGISTER_COMPONENT(M1CTreatmentRoomPanel);

void M1CTreatmentRoomPanel::Describe(Type<M1CTreatmentRoomPanel>& type) {
    type.Extends<MPanelBase>().Field<&M1CTreatmentRoomPanel::m_WheelImage>();
}

void M1CTreatmentRoomPanel::Init() {
    // Saved only when neither state is on record, so a switch already turned off stays off.
    if (!IsDo(kSwitchOff) && !IsDo(kSwitchOn)) SaveDo(kSwitchOn);
    MPanelBase::Init();
    // At 90 degrees a second and 15 pictures a second, each picture turns the wheel 6 degrees.
    Tweens::RotateBy(m_WheelImage, -360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(kEndless).SetDrawRate(15);
}

}  // namespace Hollowmere
