#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/operation_base.h"

namespace Hollowmere {

/// The corridor's low class photo, dragged up inside its frame. Let go with its anchored y between `m_MovePy` and
/// `m_MovePy` + `m_Py` (the pencil line), it completes the hotspot; anywhere else it slides back to its rest height.
/// The handlers hear drags on the photo, a child of this node.
class M5C3FramePop : public OperationBase, public DragHandler {
public:
    static constexpr float kReturnSeconds = 0.3f;

    static void Describe(Type<M5C3FramePop>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    float RestY() const { return m_MinY; }

private:
    bool IsDragged() const { return !HasBadData() && !IsDone() && !IsCompleting(); }
    float PhotoY() const { return m_photoImage->GetNode()->AnchoredPosition().y; }

    Image* m_photoImage = nullptr;
    float m_MaxY = 0;
    float m_MovePy = 0;
    float m_Py = 0;
    float m_MinY = 0;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
