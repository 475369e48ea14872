#include "game/chapters/ch6/wall_safe.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 2;
constexpr float kWholeTurn = 360;
constexpr int kButtons = 2;

}  // namespace

REGISTER_COMPONENT(C6MBSafeBoxLock);

void C6MBSafeBoxLock::Describe(Type<C6MBSafeBoxLock>& type) {
    using Lock = C6MBSafeBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_PointerTrans>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_ContraryKey>()
        .Operation("OnClickDown", &Lock::OnClickDown)
        .Operation("OnClickUp", &Lock::OnClickUp);
}

void C6MBSafeBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_PointerTrans).AtLeast(m_Key, 1).Length(m_ContraryKey, Count(m_Key));
    data.Below(m_Key, kMarks).Below(m_ContraryKey, kButtons);
}

int C6MBSafeBoxLock::Position() const {
    float angle = std::fmod(m_PointerTrans->Rotation(), kWholeTurn);
    if (angle < 0) angle += kWholeTurn;
    const float eighth = kWholeTurn / kMarks;
    return static_cast<int>(std::floor((kWholeTurn - angle) / eighth + 0.5f)) % kMarks;
}

void C6MBSafeBoxLock::Turn(float to, float seconds, Action done) {
    Tweens::Kill(m_PointerTrans);
    // At a steady speed, so that every mark is under the pointer for the same eighth of the turn and a player can
    // count it in; an easing would rush the first marks past too fast to let go on.
    Tweens::Value(m_PointerTrans, m_Turned, to, seconds,
                  [this](float turned) {
                      m_Turned = turned;
                      m_PointerTrans->SetRotation(m_RestAngle + turned);
                  })
        .SetEase(Ease::Linear)
        .OnComplete(std::move(done));
}

void C6MBSafeBoxLock::OnClickDown(int button) {
    if (!IsPlayable() || button < 0 || button >= kButtons) return;
    ++m_TouchNumber.m_TouchCount;
    if (!IsTouch()) return PlayEffect("TouchButton");
    if (m_IsAnim) return;
    m_ChooseIndex = button;
    m_IsAnim = true;
    m_RestAngle = m_PointerTrans->Rotation();
    m_Turned = 0;
    // Held to the end, the dial is back at rest having gone a whole turn, and a release then spins it all the way back.
    Turn(button == 0 ? kWholeTurn : -kWholeTurn, kTurnSeconds, {});
}

void C6MBSafeBoxLock::OnClickUp(int) {
    if (m_ChooseIndex < 0 || !m_IsAnim || m_TouchUp) return;
    m_TouchUp = true;
    // A lock solved while the button was held (by a skip) still lets its dial come back to rest.
    if (IsPlayable() && m_KeyIndex < Count(m_Key)) {
        if (m_ChooseIndex == m_ContraryKey[m_KeyIndex] && Position() == m_Key[m_KeyIndex]) {
            if (++m_KeyIndex == Count(m_Key)) m_IsComplete = true;
        } else {
            m_KeyIndex = 0;
        }
    }
    Turn(0, kTurnSeconds * std::abs(m_Turned) / kWholeTurn, [this] {
        m_IsAnim = false;
        m_ChooseIndex = -1;
        m_TouchUp = false;
        if (m_IsComplete) LockOpen();
    });
}

}  // namespace Hollowmere
