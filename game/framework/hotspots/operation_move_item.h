#pragma once

#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {

/// A piece that is dragged onto a target. It stays wherever it is dropped; its place is saved once it is right.
class OperationMoveItem : public TouchOperation, public DragHandler {
public:
    static void Describe(Type<OperationMoveItem>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // For scene events: they complete the hotspot without a drag.
    void OnPointerClick();
    void OnPointerClick(bool isHaveItem);
    void OnPointerClickSave(bool isHaveItem);

    void SetAsLastSibling() { m_Trans->MoveToFront(); }
    float GetPointY() const { return m_Trans->AnchoredPosition().y; }

    Node* m_Trans = nullptr;      ///< the piece; this node, unless set
    Node* m_MoveTrans = nullptr;  ///< the target, a sibling of the piece
    float m_Excursion = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;  ///< bounds of the piece's anchored position
    std::string m_SoundName;
    EventTrigger m_TouchBeginCall;

private:
    bool m_IsBeginTouch = false;
};

}  // namespace Hollowmere
