#pragma once

#include <vector>

#include "game/framework/game_base.h"

namespace Hollowmere {

/// How the scene looks once a lock is solved or a hotspot is used.
struct LookChange {
    template <class T>
    static void DescribeLook(Type<T>& type) {
        type.Field("m_ShowImages", &LookChange::m_ShowImages)
            .Field("m_HideImages", &LookChange::m_HideImages)
            .Field("m_VisiableImages", &LookChange::m_VisiableImages)
            .Field("m_InVisiableImages", &LookChange::m_InVisiableImages)
            .Field("m_RayCastTrueImages", &LookChange::m_RayCastTrueImages)
            .Field("m_RayCastFalseImages", &LookChange::m_RayCastFalseImages)
            .Field("m_ObjActiveTrue", &LookChange::m_ObjActiveTrue)
            .Field("m_ObjActiveFalse", &LookChange::m_ObjActiveFalse);
    }

    void ApplyLook(const GameBase& owner, bool atOnce) const;
    void UndoLook(const GameBase& owner) const;

    std::vector<Image*> m_ShowImages, m_HideImages;            ///< faded
    std::vector<Image*> m_VisiableImages, m_InVisiableImages;  ///< switched at once
    std::vector<Image*> m_RayCastTrueImages, m_RayCastFalseImages;
    std::vector<Node*> m_ObjActiveTrue, m_ObjActiveFalse;
};

}  // namespace Hollowmere
