/*
 * Lets the player drag a photo up and down between its rest height and `m_MaxY`, and judges the
 * height at which it is let go. `Init` must read the rest height before the first drag, as it is
 * both the lower limit and the place the photo slides back to. `m_IsMove` links the two handlers:
 * a release sets it, and the end of the slide or a new drag clears it.
 */
#include "game/chapters/ch5/photo_frame.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kMoveSound[] = "Move";

}  // namespace

REGISTER_COMPONENT(M5C3FramePop);

void M5C3FramePop::Describe(Type<M5C3FramePop>& type) {
    using Pop = M5C3FramePop;
    type.Extends<OperationBase>()
        .Field<&Pop::m_photoImage>()
        .Field<&Pop::m_MaxY>()
        .Field<&Pop::m_MovePy>()
        .Field<&Pop::m_Py>();
}

void M5C3FramePop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_photoImage).Positive(m_Py);
    // `PhotoY` reads through the photo, so the height checks cannot run without it.
    if (!m_photoImage) return;
    const float rest = PhotoY();
    data.That(m_MaxY, m_MaxY > rest, "must lie above the photo's rest height");
    // With `m_MovePy` 100 and `m_Py` 20 the window is 100 to 120, so `m_MaxY` must be at least
    // 120, or the drag limit would cut off its top.
    data.That(m_MovePy, m_MovePy > rest && m_MovePy + m_Py <= m_MaxY,
              "must put the target window above the rest height and within m_MaxY");
}

void M5C3FramePop::Init() {
    OperationBase::Init();
    if (HasBadData()) return;
    m_MinY = PhotoY();
}

void M5C3FramePop::OnDrag(const PointerEvent& event) {
    if (!IsDragged()) return;
    Node* photo = m_photoImage->GetNode();
    if (m_IsMove) {
        // A new drag catches the photo as it slides back.
        Tweens::Complete(photo);
        // This event only ends the slide; the next one moves the photo.
        m_IsMove = false;
        return;
    }
    PlayEffectNoSuccession(kMoveSound);
    const Vec2 at = photo->AnchoredPosition();
    photo->SetAnchoredPosition({at.x, std::clamp(at.y + event.CanvasDelta().y, m_MinY, m_MaxY)});
}

void M5C3FramePop::OnEndDrag(const PointerEvent&) {
    if (!IsDragged() || m_IsMove) return;
    m_IsMove = true;
    const float y = PhotoY();
    // Both ends of the window count as a hit.
    if (y >= m_MovePy && y <= m_MovePy + m_Py) return CompleteTween();
    PlayEffect(kMoveSound);
    Tweens::MoveY(m_photoImage->GetNode(), m_MinY, kReturnSeconds).OnComplete([this] { m_IsMove = false; });
}

}  // namespace Hollowmere
