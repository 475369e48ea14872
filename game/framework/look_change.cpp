/*
 * Applies one set of look changes to the scene through the owner's helpers, and turns the same set
 * back by swapping each pair of lists.
 */
#include "game/framework/look_change.h"

namespace Hollowmere {

void LookChange::ApplyLook(const GameBase& owner, bool atOnce) const {
    owner.HideImages(m_HideImages, atOnce);
    owner.ShowImages(m_ShowImages, atOnce);
    owner.RayCastImages(m_RayCastTrueImages, true);
    owner.RayCastImages(m_RayCastFalseImages, false);
    owner.ActiveObject(m_ObjActiveTrue, true);
    owner.ActiveObject(m_ObjActiveFalse, false);
    owner.Visiable(m_VisiableImages);
    owner.InVisiable(m_InVisiableImages);
}

void LookChange::UndoLook(const GameBase& owner) const {
    // The braces fill the fields in the order in which the struct declares them, so each list
    // stands in its partner's place. Partners share a type, so reordering the fields would still
    // compile but swap the wrong lists.
    const LookChange opposite{m_HideImages,         m_ShowImages,        m_InVisiableImages, m_VisiableImages,
                              m_RayCastFalseImages, m_RayCastTrueImages, m_ObjActiveFalse,   m_ObjActiveTrue};
    opposite.ApplyLook(owner, false);
}

}  // namespace Hollowmere
