/*
 * Draws every dial's start at random before the shared dial set-up runs, drawing the whole set
 * again while it equals the target.
 */
#include "game/chapters/ch6/random_dial.h"

#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6GMechanicalLock);

void C6GMechanicalLock::Describe(Type<C6GMechanicalLock>& type) {
    type.Extends<LockRotateBase>();
}

void C6GMechanicalLock::Check(DataCheck& check) const {
    LockRotateBase::Check(check);
    FieldCheck(check, *this)
        .That(m_MaxKey, m_MaxKey >= 2, "needs two positions or more, or no start can differ from the target");
}

void C6GMechanicalLock::RandomKey() {
    do {
        for (int& position : m_initKey) position = Random::Range(0, m_MaxKey);
    } while (m_initKey == m_Key);
}

void C6GMechanicalLock::CloseInit() {
    // Comes first, so that the base set-up finds the drawn start in m_initKey.
    RandomKey();
    LockRotateBase::CloseInit();
}

}  // namespace Hollowmere
