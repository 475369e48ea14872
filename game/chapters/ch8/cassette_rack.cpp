/*
 * Requires as many tip sprites as masks on top of the base lock's checks, and deals the target
 * order once the base is set up, unless the data is bad.
 */
#include "game/chapters/ch8/cassette_rack.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
REGISTER_COMPONENT(M8ICassetteLock);

void M8ICassetteLock::Check(DataCheck& check) const {
    OrderSwapLock::Check(check);
    FieldCheck(check, *this).Length(m_TipsSprite, Count(m_MaskSprite));
}

void M8ICassetteLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (!HasBadData()) DealTarget();
}

}  // namespace Hollowmere
