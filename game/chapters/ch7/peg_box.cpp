/*
 * Extends the sliding lock's set-up so that the sliders are shown at the scene's starting holes,
 * once the base has finished its own.
 */
#include "game/chapters/ch7/peg_box.h"

#include "engine/scene/type.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {

REGISTER_COMPONENT(M7SmallBoxLock);
REGISTER_BOARD(M7SmallBoxLock);

void M7SmallBoxLock::Describe(Type<M7SmallBoxLock>& type) {
    type.Extends<LockMoveBase>().Field<&M7SmallBoxLock::m_MyKey>();
}

void M7SmallBoxLock::CloseInit() {
    LockMoveBase::CloseInit();
    ShowRow(m_MyKey);
}

}  // namespace Hollowmere
