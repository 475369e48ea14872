#pragma once

#include <memory>

#include "engine/input/pointer.h"
#include "game/framework/operation_base.h"

namespace Engine {
class Texture;
}

namespace Hollowmere {

/// A picture that the player scratches away or paints in. It completes at the release after which enough is done.
class UIDETB : public OperationBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    enum class DrawShape { Diamond, Circle };  ///< `Diamond` is an upright square
    enum class DrawType { Eraser, Draw };

    static void Describe(Type<UIDETB>& type);

    void Check(DataCheck& check) const override;
    void OnCreate() override { InitTex(); }
    void OnDisable() override { EndStroke(); }
    void OnUpdate() override;
    /// Only a stroke follows the pointer.
    double SecondsUntilDue() const override { return Time::DueWhile(m_isEnter); }
    void OnPointerDown(const PointerEvent& data) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& data) override;

    /// Makes the working copy of the picture, unless `m_isInitedTex`.
    void InitTex();
    /// How much of the picture shows, from 0 to 1.
    float ShownShare() const;

    DrawShape m_DrawShape = DrawShape::Diamond;  ///< of a stroke's first dab only
    DrawType m_DrawType = DrawType::Eraser;
    int m_BrushScale = 40;  ///< in the picture's pixels
    float m_CompleteRate = 0.99f;
    EventTrigger m_FailCall;
    Image* m_moveItem = nullptr;  ///< shown during a stroke
    std::string m_MoveSoundName;

protected:
    /// Stops the sound and hides `m_moveItem`. False when no stroke was in progress.
    bool EndStroke();

    bool m_isEnter = false;
    bool m_isInitedTex = false;
    std::shared_ptr<Texture> m_regionTex, m_nowTex;  ///< the picture, and its working copy
    float m_maxAlpha = 0;
    Vec2 m_startPos{0};

private:
    void Dab(Vec2 position, DrawShape shape);
};

}  // namespace Hollowmere
