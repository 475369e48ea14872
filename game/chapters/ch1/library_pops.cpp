/*
 * Runs two close-ups: a tall picture panned by arrows, which completes a hotspot once its locks
 * are solved, and a photo dragged upwards until it opens its own lock. The bookcase keeps its
 * position in `m_type`, and `LockOver` uses the same pan as the arrows. The photo takes its lower
 * limit from where it lies at the start.
 */
#include "game/chapters/ch1/library_pops.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr int kRaised = 1;
constexpr float kRaisedY = 300;
constexpr float kLoweredY = -240;
constexpr float kPanSeconds = 1;
constexpr float kPhotoOvershoot = 10;

}  // namespace

REGISTER_COMPONENT(M1LBookcasePop);
REGISTER_COMPONENT(M1LPhotoPop);

void M1LBookcasePop::Describe(Type<M1LBookcasePop>& type) {
    using Bookcase = M1LBookcasePop;
    type.Extends<BagPopBase>()
        .Field<&Bookcase::m_bookcaseImage>()
        .Field<&Bookcase::m_type>()
        .Field<&Bookcase::m_arrowObject>()
        .Field<&Bookcase::m_bookcaseLock>()
        .Field<&Bookcase::m_bookcaseAllItem>()
        .Operation("OnClickUpDown", &Bookcase::OnClickUpDown)
        .Operation("LockOver", &Bookcase::LockOver);
}

void M1LBookcasePop::Check(DataCheck& check) const {
    check.Require(m_bookcaseImage && m_arrowObject.size() == 2, "needs its picture and two arrows");
    check.Require(!m_bookcaseLock.empty() && m_bookcaseAllItem, "needs its locks and the hotspot that they complete");
}

void M1LBookcasePop::OnClickUpDown(int value) {
    // Asking for the position it already has does nothing, so a pan is not restarted. Any value
    // but 1 lowers the picture.
    if (HasBadData() || std::exchange(m_type, value) == value) return;
    const bool isRaised = value == kRaised;
    ActiveObject(m_arrowObject, false);
    Tweens::Kill(m_bookcaseImage->GetNode());
    Tweens::MoveLocalY(m_bookcaseImage, isRaised ? kRaisedY : kLoweredY, kPanSeconds);
    m_arrowObject[isRaised ? 0 : 1]->SetActive(true);
}

void M1LBookcasePop::LockOver() {
    // Runs for each lock that opens, and goes on only when all are solved. The calling lock is
    // counted too, so its `Value` must be true by then.
    if (HasBadData() || !std::ranges::all_of(m_bookcaseLock, &LockBase::Value)) return;
    OnClickUpDown(kRaised);
    m_bookcaseAllItem->OnPointerClick(true);
}

void M1LPhotoPop::Describe(Type<M1LPhotoPop>& type) {
    type.Extends<LockBase>().Field<&M1LPhotoPop::m_photoImage>().Field<&M1LPhotoPop::maxY>();
}

void M1LPhotoPop::Check(DataCheck& check) const {
    // The image is tested first because `Height` reads its node.
    check.Require(m_photoImage && Height() < maxY, "needs a photo that starts below maxY");
}

float M1LPhotoPop::Height() const {
    return m_photoImage->GetNode()->AnchoredPosition().y;
}

void M1LPhotoPop::CloseInit() {
    LockBase::CloseInit();
    minY = Height();
}

void M1LPhotoPop::OnDrag(const PointerEvent& event) {
    if (!IsPlayable()) return;
    Node* photo = m_photoImage->GetNode();
    const float height = Height() + event.delta.y / Screen().PointerScale();
    // The few units above `maxY` let the photo be pulled a little past the height that counts.
    // With `maxY` 200 it can reach 210.
    photo->SetAnchoredPosition({photo->AnchoredPosition().x, std::clamp(height, minY, maxY + kPhotoOvershoot)});
}

void M1LPhotoPop::OnEndDrag(const PointerEvent&) {
    // Checked only on release. A photo let go below `maxY` stays where it is, and the next drag
    // goes on from there.
    if (IsPlayable() && Height() >= maxY) LockOpen();
}

}  // namespace Hollowmere
