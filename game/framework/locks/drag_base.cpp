/*
 * Moves pieces under the pointer in their parent's coordinates. LockPiece wraps this in a hold
 * that starts only on a playable lock and ends in either Drop or PutBack.
 */
#include "game/framework/locks/drag_base.h"

#include "engine/scene/type.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

REGISTER_COMPONENT(DragBase);

void DragBase::Describe(Type<DragBase>& type) {
    type.Field<&DragBase::m_Max>().Field<&DragBase::m_Min>();
}

void DragBase::OnCreate() {
    if (!m_Init) Init();
}

void DragBase::OnBeginDrag(const PointerEvent& eventData) {
    m_NowPos = Position();
    // Grabbed at x 90, a piece at 100 keeps an offset of 10; with the pointer at 120 it stands at
    // 130.
    m_Offset = m_NowPos - eventData.LocalPosition(GetNode()->Parent());
}

void DragBase::OnDrag(const PointerEvent& eventData) {
    m_NowPos = Clamped(eventData.LocalPosition(GetNode()->Parent()) + m_Offset);
    SetPosition(m_NowPos);
}

Vec2 DragBase::Clamped(Vec2 position) const {
    return {std::max(m_Min.x, std::min(position.x, m_Max.x)), std::max(m_Min.y, std::min(position.y, m_Max.y))};
}

Vec2 DragBase::Movement(const PointerEvent& eventData) const {
    // Converted as a vector, so the parent's own position does not count.
    return GetNode()->Parent()->ToCanvas().Inverse().Vector(eventData.CanvasDelta());
}

void LockPiece::OnBeginDrag(const PointerEvent& eventData) {
    m_IsHeld = !HasBadData() && Owner() && Owner()->IsPlayable();
    if (!m_IsHeld) return;
    m_GrabbedAt = Position();
    Grab(eventData);
}

void LockPiece::OnDrag(const PointerEvent& eventData) {
    if (m_IsHeld) Carry(eventData);
}

void LockPiece::OnEndDrag(const PointerEvent&) {
    // The hold ends before Drop runs, so a disable that Drop causes cannot also put the piece
    // back.
    if (std::exchange(m_IsHeld, false)) Drop();
}

void LockPiece::OnDisable() {
    if (std::exchange(m_IsHeld, false)) PutBack();
}

}  // namespace Hollowmere
