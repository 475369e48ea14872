#pragma once

#include "game/framework/pop_base.h"

namespace Hollowmere {

class M2StreetItemMove;

/// The wall by the lake, close up, with pictures that can be dragged about on it. After each drag the lower ones are
/// drawn over the higher ones.
class C4LakeWallPop : public BagPopBase {
public:
    static void Describe(Type<C4LakeWallPop>& type);

    /// Puts the pictures in order of height, highest first, by plain exchanges, and brings them forward in that
    /// order. Pictures of the same height need not keep the order they were listed in.
    void UpdateItemMove();

    std::vector<M2StreetItemMove*> m_Move;
};

}  // namespace Hollowmere
