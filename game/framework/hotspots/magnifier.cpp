/*
 * Turns the drag of a lens into two movements: the mask follows the lens, and the enlarged picture
 * moves the opposite way, multiplied by the pixel rate. Init must run first, since it records the
 * resting position that the limits and the picture's offset are measured from.
 */
#include "game/framework/hotspots/magnifier.h"

#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(MagnifierBase);

void MagnifierBase::Describe(Type<MagnifierBase>& type) {
    type.Extends<DragBase>()
        .Field<&MagnifierBase::m_MaskTrans>()
        .Field<&MagnifierBase::m_BigPicTrans>()
        .Field<&MagnifierBase::m_PixelRate>();
}

void MagnifierBase::Check(DataCheck& check) const {
    // Init divides by the pixel rate, so both of its components must be above zero.
    FieldCheck(check, *this)
        .Set(m_MaskTrans)
        .Set(m_BigPicTrans)
        .Positive(m_PixelRate, std::min(m_PixelRate.x, m_PixelRate.y));
}

void MagnifierBase::Init() {
    DragBase::Init();
    if (HasBadData()) return;
    m_MagnifierRegionPos = Position();
    // With a picture 600 wide, a mask 200 wide and a rate of 2, the reach is 100 each way. At that
    // limit the picture has moved by 200, and its edge just meets the mask's edge.
    const Vec2 reach = (m_BigPicTrans->Size() - m_MaskTrans->Size()) * .5f / m_PixelRate;
    m_Max = m_MagnifierRegionPos + reach;
    m_Min = m_MagnifierRegionPos - reach;
}

void MagnifierBase::OnDrag(const PointerEvent& eventData) {
    if (HasBadData()) return;
    DragBase::OnDrag(eventData);
    m_MaskTrans->SetAnchoredPosition(m_NowPos);
    m_BigPicTrans->SetAnchoredPosition((m_MagnifierRegionPos - m_NowPos) * m_PixelRate);
}

}  // namespace Hollowmere
