/*
 * Checks that both sets of price cards match the masks in number, and deals the target order
 * during set-up.
 */
#include "game/chapters/ch7/box_swap.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
REGISTER_COMPONENT(M7GFBoxLock);

void M7GFBoxLock::Check(DataCheck& check) const {
    OrderSwapLock::Check(check);
    const int places = Count(m_MaskSprite);
    FieldCheck(check, *this).Length(m_TipsSprite, places).Length(m_MainTipsImage, places);
}

void M7GFBoxLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // Dealing follows the base set-up and is left out on bad data.
    if (!HasBadData()) DealTarget();
}

}  // namespace Hollowmere
