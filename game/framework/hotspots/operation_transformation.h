#pragma once

#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {

/// A thing that keeps turning into something else and back, and can be caught only in its changed form.
class OperationTransformation : public TouchOperation, public PointerClickHandler {
public:
    static void Describe(Type<OperationTransformation>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override { StopCycle(); }
    void OnPointerClick(const PointerEvent&) override { OnPointerClick(); }
    void OnPointerClick();

    /// Ends the cycle for good, in the changed form.
    void SetTouchTransformation();
    /// Announces the find.
    void ShowTransformationTips();
    bool IsTransformed() const { return m_IsTouch; }

    Image* m_TransformationImage = nullptr;
    Image* m_LaterTransformationImage = nullptr;

private:
    void Cycle(bool transformed);
    void StopCycle();
    /// `drawRate` as for a tween: 0 draws the change in every frame.
    void ShowForm(bool transformed, float drawRate = 0);
    /// Whether it stands in a room beneath the close-up open on top.
    bool IsUnderCloseUp() const;

    float m_TransformationTime = 0;      ///< seconds in the plain form
    float m_TransformationComeTime = 0;  ///< and in the changed one
    bool m_IsTouch = false;
    bool m_HasCycle = false;
};

}  // namespace Hollowmere
