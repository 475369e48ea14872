/*
 * Sorts the pictures in place from high to low, then makes each in turn the last sibling, so the
 * lowest one ends up in front.
 */
#include "game/chapters/ch4/lake_wall.h"

#include <utility>

#include "engine/scene/type.h"
#include "game/chapters/ch2/street.h"

namespace Hollowmere {

REGISTER_COMPONENT(C4LakeWallPop);

void C4LakeWallPop::Describe(Type<C4LakeWallPop>& type) {
    type.Extends<BagPopBase>().Field<&C4LakeWallPop::m_Move>().Operation("UpdateItemMove",
                                                                         &C4LakeWallPop::UpdateItemMove);
}

void C4LakeWallPop::UpdateItemMove() {
    // Null entries have to go first, since the loops below call into each one.
    std::erase(m_Move, nullptr);
    for (std::size_t i = 0; i < m_Move.size(); ++i) {
        for (std::size_t j = i + 1; j < m_Move.size(); ++j) {
            if (m_Move[i]->GetPointY() < m_Move[j]->GetPointY()) std::swap(m_Move[i], m_Move[j]);
        }
    }
    for (const M2StreetItemMove* piece : m_Move) piece->SetAsLastSibling();
}

}  // namespace Hollowmere
