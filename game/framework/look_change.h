/*
 * Holds the paired lists of scene objects that change together, as a part that a class can inherit
 * beside its component base. The inheriting class registers the lists on its own type and passes
 * itself as the owner when it applies the look.
 */
#pragma once

#include <vector>

#include "game/framework/game_base.h"

namespace Hollowmere {

/// How the scene looks once a lock is solved or a hotspot is used.
struct LookChange {
    // `T` is the inheriting class: the fields are added to its type, not to one for this struct.
    template <class T>
    static void DescribeLook(Type<T>& type) {
        type.template Field<&LookChange::m_ShowImages>()
            .template Field<&LookChange::m_HideImages>()
            .template Field<&LookChange::m_VisiableImages>()
            .template Field<&LookChange::m_InVisiableImages>()
            .template Field<&LookChange::m_RayCastTrueImages>()
            .template Field<&LookChange::m_RayCastFalseImages>()
            .template Field<&LookChange::m_ObjActiveTrue>()
            .template Field<&LookChange::m_ObjActiveFalse>();
    }

    // `atOnce` reaches only the two faded lists; the others take no such flag.
    void ApplyLook(const GameBase& owner, bool atOnce) const;
    void UndoLook(const GameBase& owner) const;

    std::vector<Image*> m_ShowImages, m_HideImages;            ///< faded
    std::vector<Image*> m_VisiableImages, m_InVisiableImages;  ///< switched at once
    std::vector<Image*> m_RayCastTrueImages, m_RayCastFalseImages;
    std::vector<Node*> m_ObjActiveTrue, m_ObjActiveFalse;
};

}  // namespace Hollowmere
