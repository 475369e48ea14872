/*
 * Lets the player drag a piece within fixed bounds and completes the hotspot when it is dropped
 * close enough to the target with the item test passed. One flag links the three drag steps: it is
 * set only when a drag may begin, and without it moves and drops are ignored. Scene events can
 * complete the hotspot without the drag and without a position test. The saved position is read
 * back during set-up.
 */
#include "game/framework/hotspots/operation_move_item.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(OperationMoveItem);

void OperationMoveItem::Describe(Type<OperationMoveItem>& type) {
    using Piece = OperationMoveItem;
    type.Extends<TouchOperation>()
        .Field<&Piece::m_Trans>()
        .Field<&Piece::m_MoveTrans>()
        .Field<&Piece::m_Excursion>()
        .Field<&Piece::minX>()
        .Field<&Piece::minY>()
        .Field<&Piece::maxX>()
        .Field<&Piece::maxY>()
        .Field<&Piece::m_SoundName>()
        .Field<&Piece::m_TouchBeginCall>()
        .Operation("OnPointerClick", Overload<>(&Piece::OnPointerClick))
        .Operation("OnPointerClick", Overload<bool>(&Piece::OnPointerClick))
        .Operation("OnPointerClickSave", &Piece::OnPointerClickSave)
        .Operation("SetAsLastSibling", &Piece::SetAsLastSibling);
}

void OperationMoveItem::Check(DataCheck& check) const {
    // The target is tested first, because its position is read further down. Bounds in the right
    // order are also what std::clamp needs during a drag.
    if (!check.Require(m_MoveTrans, "m_MoveTrans names no target") ||
        !check.Require(minX <= maxX && minY <= maxY, "the drag bounds are empty"))
        return;
    // With x bounds 0 to 100 and an excursion of 10, the target may lie a little outside the
    // bounds. At 105 the piece stops at 100, misses by 5 and still counts.
    const Rect reach{Vec2(minX, minY) - m_Excursion, Vec2(maxX, maxY) + m_Excursion};
    check.Require(m_Excursion > 0 && reach.Contains(m_MoveTrans->AnchoredPosition()),
                  "the target cannot be reached within the bounds and m_Excursion");
}

void OperationMoveItem::OnLoaded() {
    // Must come before Init and any drag, which use m_Trans without a test for null.
    if (!m_Trans) m_Trans = GetNode();
}

void OperationMoveItem::Init() {
    TouchOperation::Init();
    const Vec2 rest = m_Trans->AnchoredPosition();
    // The fallback is the place from the scene, so a piece with no saved position stays where it
    // was laid out.
    m_Trans->SetAnchoredPosition({GetFloat(m_OperationName + "X", rest.x), GetFloat(m_OperationName + "Y", rest.y)});
}

void OperationMoveItem::OnBeginDrag(const PointerEvent&) {
    // Returning before the flag is set blocks the whole drag, not just its start.
    if (Value() != 0 || IsCompleting() || HasBadData()) return;
    SetAsLastSibling();
    m_IsBeginTouch = true;
    m_TouchBeginCall.Invoke();
}

void OperationMoveItem::OnDrag(const PointerEvent& event) {
    if (!m_IsBeginTouch) return;
    // The pointer moves in canvas units but the position is in the parent's space. Under a parent
    // scaled by 2, a canvas movement of 10 moves the piece by 5.
    const Vec2 moved =
        m_Trans->AnchoredPosition() + m_Trans->Parent()->ToCanvas().Inverse().Vector(event.CanvasDelta());
    m_Trans->SetAnchoredPosition({std::clamp<float>(moved.x, minX, maxX), std::clamp<float>(moved.y, minY, maxY)});
    // Drag events come in quick succession, so the sound is asked for only when nothing else is
    // sounding.
    if (!m_SoundName.empty()) PlayEffectNoSuccession(m_SoundName);
}

void OperationMoveItem::OnEndDrag(const PointerEvent&) {
    // Reads and clears the flag in one step, so it is down again whichever way the method returns.
    if (!std::exchange(m_IsBeginTouch, false)) return;
    const Vec2 position = m_Trans->AnchoredPosition();
    const Vec2 miss = position - m_MoveTrans->AnchoredPosition();
    // Each axis is tested alone, and the limit itself is a miss: with an excursion of 20, (19, 19)
    // is a hit and (20, 0) is not. A miss returns without the fail event, and the item is tested
    // only after a hit.
    if (std::abs(miss.x) >= m_Excursion || std::abs(miss.y) >= m_Excursion || !IsItemSelect(true)) return;
    // The resting place is kept with the completion: a quit before it lands leaves the piece where it lay.
    CompleteTween([this, position] {
        SaveFloat(m_OperationName + "X", position.x);
        SaveFloat(m_OperationName + "Y", position.y);
    });
}

void OperationMoveItem::OnPointerClick() {
    if (AcceptsTap()) CompleteIf(IsItemSelect(true));
}

void OperationMoveItem::OnPointerClick(bool isHaveItem) {
    if (IsCompleting()) return;
    if (IsDone()) LogError("已经完成了:{}", m_OperationName);
    CompleteIf(!isHaveItem || IsItemSelect(true));
}

void OperationMoveItem::OnPointerClickSave(bool isHaveItem) {
    if (IsCompleting()) return;
    const bool allowed = !isHaveItem || IsItemSelect(true);
    // The name is saved before the completion starts, and only when the try is allowed.
    if (allowed) SaveName();
    CompleteIf(allowed);
}

}  // namespace Hollowmere
