/*
 * Turns the heads over the door to a drawn order that the dials must match. `OnLoaded` has to run
 * before `Init`, which turns each head from the angle noted there, so repeated draws do not add
 * up.
 */
#include "game/chapters/ch7/door_dials.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C7CDoorRotateLock);

void C7CDoorRotateLock::Describe(Type<C7CDoorRotateLock>& type) {
    type.Extends<LockRotateBase>().Field<&C7CDoorRotateLock::m_ShowTipTans>();
}

void C7CDoorRotateLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_ShowTipTans, Count(m_Key))
        .That(m_MaxKey, m_MaxKey >= Count(m_Key), "is below the count of dials, so the drawn order cannot be set");
    LockRotateBase::Check(check);
}

void C7CDoorRotateLock::OnLoaded() {
    LockRotateBase::OnLoaded();
    m_TipAngles.clear();
    for (const Node* tip : m_ShowTipTans) m_TipAngles.push_back(tip ? tip->Rotation() : 0);
}

void C7CDoorRotateLock::Init(const Strings& itemName) {
    LockRotateBase::Init(itemName);
    if (HasBadData()) return;
    std::iota(m_Key.begin(), m_Key.end(), 0);
    Random::Shuffle(m_Key);
    // Whichever way the scene says the dials go, a tap turns them this way, and the heads show the same.
    m_Power = m_MaxKey > 0 ? -360 / m_MaxKey : 0;
    for (int dial = 0; dial < Count(m_ShowTipTans); ++dial)
        m_ShowTipTans[dial]->SetRotation(m_TipAngles[dial] + static_cast<float>(m_Power * m_Key[dial]));
}

void C7CDoorRotateLock::Btn_TriggerClick(int dial) {
    if (!IsPlayable()) return;
    LockRotateBase::Btn_TriggerClick(dial);
}

}  // namespace Hollowmere
