/*
 * Lets a node be dragged between two heights and, on release, either slides it back or completes a
 * hotspot. `OnDrag` decides which by setting `m_isAutoBack`, and `OnEndDrag` acts on it. The cord
 * reuses this whole path and only hooks into the grab, the pull and the slide back, so that the
 * blind follows along.
 */
#include "game/chapters/ch1/hatch.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/overturn_base.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(M1L2CurtainTongue);
REGISTER_COMPONENT(M1L2CurtainDrawstring);
REGISTER_COMPONENT(M1L2CurtainPop);
REGISTER_COMPONENT(M1L2ChildBagPop);

void M1L2CurtainTongue::Describe(Type<M1L2CurtainTongue>& type) {
    using Pull = M1L2CurtainTongue;
    type.Field<&Pull::m_drawstringTrans>().Field<&Pull::minY>().Field<&Pull::maxY>().Field<&Pull::m_shadowItem>();
}

void M1L2CurtainTongue::Check(DataCheck& check) const {
    check.Require(m_drawstringTrans && m_shadowItem, "needs the thing that is pulled, and its hotspot");
    // `OnDrag` divides by `maxY - minY` and `OnEndDrag` by `maxY`.
    check.Require(maxY > 0 && maxY > minY, "maxY must be above 0 and above minY");
}

void M1L2CurtainTongue::OnLoaded() {
    if (HasBadData()) return SetEnabled(false);
    m_StartHeight = m_drawstringTrans->AnchoredPosition().y;
}

void M1L2CurtainTongue::OnBeginDrag(const PointerEvent&) {
    // A slide back still running would fight the pointer for the node's height.
    Tweens::Kill(m_drawstringTrans);
    OnGrabbed();
}

void M1L2CurtainTongue::OnDrag(const PointerEvent& event) {
    const float moved = event.delta.y / Stage::Current().PointerScale();
    const float height = std::clamp(m_drawstringTrans->AnchoredPosition().y + moved, minY, maxY);
    Extension::SetY(m_drawstringTrans, height);
    OnPulled((height - minY) / (maxY - minY));
    // Compares whole numbers, so with `minY` 40 a height of 40.9 counts as pulled all the way. The
    // flag outlives the drag: grabbing the node in mid-slide and letting go without moving sends
    // it back again.
    m_isAutoBack = static_cast<int>(height) != static_cast<int>(minY);
}

void M1L2CurtainTongue::OnEndDrag(const PointerEvent&) {
    if (m_isAutoBack) {
        // From 150 to a start height of 300, with `maxY` 300, takes 150 / 300 = 0.5 seconds. Above
        // the start height the difference is negative and the time becomes 0.
        const float seconds = std::max(m_StartHeight - m_drawstringTrans->AnchoredPosition().y, 0.f) / maxY;
        Tweens::MoveY(m_drawstringTrans, m_StartHeight, seconds);
        OnSlideBack(seconds);
    } else if (!m_shadowItem->IsDone()) {
        m_shadowItem->OnPointerClickSave(true);
    }
}

void M1L2CurtainDrawstring::Describe(Type<M1L2CurtainDrawstring>& type) {
    using Cord = M1L2CurtainDrawstring;
    type.Extends<M1L2CurtainTongue>().Field<&Cord::m_curtainTran>().Field<&Cord::m_minH>().Field<&Cord::m_maxH>();
}

void M1L2CurtainDrawstring::Check(DataCheck& check) const {
    M1L2CurtainTongue::Check(check);
    check.Require(m_curtainTran != nullptr, "m_curtainTran names no blind");
}

void M1L2CurtainDrawstring::OnGrabbed() {
    // The blind has its own tween from `OnSlideBack`, which has to end as well before the drag
    // sets its size.
    Tweens::Kill(m_curtainTran);
}

// A pulled cord rolls the blind up to nothing, not to `m_minH`.
void M1L2CurtainDrawstring::OnPulled(float left) {
    m_curtainTran->SetSize({m_curtainTran->Size().x, (m_maxH - m_minH) * left});
}

void M1L2CurtainDrawstring::OnSlideBack(float seconds) {
    Stage::Current().PlayEffect("Curtain2");
    // Takes the same seconds as the cord, so both arrive together.
    Tweens::Size(m_curtainTran, {m_curtainTran->Size().x, m_maxH}, seconds);
}

void M1L2ChildBagPop::Describe(Type<M1L2ChildBagPop>& type) {
    type.Extends<BagPopBase>().Operation("ChildMove", &M1L2ChildBagPop::ChildMove);
}

void M1L2ChildBagPop::ChildMove() {
    if (const MPanelBase* room = MPanelBase::Current(); room && room->m_OverturnBase) {
        room->m_OverturnBase->SetHandstand();
        room->m_OverturnBase->OnClickHandstand();
    }
    Btn_Close();
}

}  // namespace Hollowmere
