/*
 * Sends a crow across the window over and over. Open starts a flight through Fly, which waits,
 * moves the crow and at the end calls itself again, unless the fish is out and the crow item still
 * at 0, when it clicks that item and the chain ends. Fly and StopFlight each raise m_Flight, and a
 * delayed call goes on only while the number it was given is still the current one.
 */
#include "game/chapters/ch3/crow_window.h"

#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kStartX = 360;
constexpr int kHighestY = 150;
constexpr float kWaitSeconds = 3;
constexpr float kFlightSeconds = 6;
/// The crow crosses the window by itself, two units a frame: a picture in three frames, six units a step, shows its
/// flight as a bird's.
constexpr float kFlightDrawRate = 20;
constexpr char kCrowSound[] = "Crow";
constexpr char kBookKey[] = "TouchC3L3Book";
constexpr char kAfterBook[] = "3_111";
constexpr char kBeforeBook[] = "3_133";

}  // namespace

REGISTER_COMPONENT(M3Lighthouse2WindowsPop);

void M3Lighthouse2WindowsPop::Describe(Type<M3Lighthouse2WindowsPop>& type) {
    using Pop = M3Lighthouse2WindowsPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_UseFishItem>()
        .Field<&Pop::m_CrowFlyItem>()
        .Field<&Pop::m_CrowFlyImage>()
        .Operation("OnClickCrow", &Pop::OnClickCrow);
}

void M3Lighthouse2WindowsPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_UseFishItem).Set(m_CrowFlyItem).Set(m_CrowFlyImage);
}

void M3Lighthouse2WindowsPop::Open() {
    BagPopBase::Open();
    // No crow once the fish item is above 0 and the crow item has left 0; either alone still lets
    // it fly.
    if (HasBadData() || (m_UseFishItem->Value() > 0 && m_CrowFlyItem->Value() != 0)) return;
    StopFlight();
    Fly();
}

void M3Lighthouse2WindowsPop::Close() {
    BagPopBase::Close();
    if (!HasBadData()) StopFlight();
}

void M3Lighthouse2WindowsPop::StopFlight() {
    ++m_Flight;
    m_IsFlying = false;
    Tweens::Kill(m_CrowFlyImage->GetNode());
}

void M3Lighthouse2WindowsPop::Fly() {
    const int flight = ++m_Flight;
    m_IsFlying = true;
    Node* crow = m_CrowFlyImage->GetNode();
    crow->SetAnchoredPosition({kStartX, static_cast<float>(Random::Range(0, kHighestY))});
    // The 3 seconds of waiting and half of the 6 in flight put the cry 6 seconds after Fly begins.
    Delay(kWaitSeconds + kFlightSeconds / 2, [this, flight] {
        if (flight == m_Flight) PlayEffect(kCrowSound);
    });
    Delay(kWaitSeconds, [this, flight, crow] {
        // If flight 2 is still waiting when the window closes, StopFlight makes the count 3 and
        // this call returns without moving the crow.
        if (flight != m_Flight) return;
        Tweens::MoveLocalX(crow, -kStartX, kFlightSeconds).SetDrawRate(kFlightDrawRate).OnComplete([this, flight] {
            if (flight != m_Flight) return;
            m_IsFlying = false;
            // The fish is out and the crow has not yet come for it.
            if (m_UseFishItem->Value() == 1 && m_CrowFlyItem->Value() == 0)
                return m_CrowFlyItem->OnPointerClickSave(true);
            Fly();
        });
    });
}

void M3Lighthouse2WindowsPop::OnClickCrow() {
    ShowTop(IsDo(kBookKey) ? kAfterBook : kBeforeBook);
}

}  // namespace Hollowmere
