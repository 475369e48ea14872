/*
 * Animates a scale's readout by a chain of delayed steps. `CountFrom` sets the start and the step
 * size, then `CountStep` adds one step, shows it and schedules itself with one step fewer until
 * none is left. `result` carries the running weight between those calls.
 */
#include "game/chapters/ch3/pharmacy_scale.h"

#include <fmt/core.h>

#include "engine/scene/type.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kStepSeconds = 0.05f;

/// Two places before the point and two after, as the display counts.
std::string Counting(float weight) {
    // The width of five includes the point: 0.47 shows as "00.47" and 34.83 as "34.83".
    return fmt::format("{:05.2f}", weight);
}

}  // namespace

REGISTER_COMPONENT(M3PharmacyScalePop);

void M3PharmacyScalePop::Describe(Type<M3PharmacyScalePop>& type) {
    using Pop = M3PharmacyScalePop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_MaxWeight>()
        .Field<&Pop::m_MinWeight>()
        .Field<&Pop::change_speed>()
        .Field<&Pop::m_WeightText>()
        .Field<&Pop::m_Oper>()
        .Operation("PutOnCall", &Pop::PutOnCall)
        .Operation("PutDownCall", &Pop::PutDownCall);
}

void M3PharmacyScalePop::Check(DataCheck& check) const {
    // `change_speed` is both the divisor and the countdown, which ends at exactly 0, so it has to
    // be positive.
    FieldCheck(check, *this).Set(m_WeightText).Set(m_Oper).Positive(change_speed);
}

void M3PharmacyScalePop::Init(const Strings& itemName) {
    BagPopBase::Init(itemName);
    // A load already put on shows its full weight at once, without a count.
    if (!HasBadData() && m_Oper->IsDone()) m_WeightText->SetText(Counting(m_MaxWeight));
}

void M3PharmacyScalePop::CountFrom(float from, float to) {
    if (HasBadData()) return;
    result = from;
    // From 0.47 to 34.83 in 100 steps adds 0.3436 a step and takes about 5 seconds.
    CountStep((to - from) / static_cast<float>(change_speed), to, change_speed);
}

void M3PharmacyScalePop::CountStep(float step, float to, int left) {
    if (left == 0) {
        // The target itself is written, so rounding gathered in `result` does not show, and
        // without padding: "0.47", not "00.47".
        m_WeightText->SetText(fmt::format("{}", to));
        return;
    }
    result += step;
    m_WeightText->SetText(Counting(result));
    Delay(kStepSeconds, [this, step, to, left] { CountStep(step, to, left - 1); });
}

}  // namespace Hollowmere
