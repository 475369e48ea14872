#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Fires `onClick`, and darkens its graphic while it is held or out of use.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    static void Describe(Type<Button>& type);

    /// Its own flag and those of the groups above it. One that is not interactable still swallows taps.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_IsPressed; }
    /// White is no feedback.
    void SetPressedTint(Color tint) { m_PressedTint = tint; }

    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Event onClick;

private:
    void ShowState();

    Ref<Graphic> m_Target;
    Color m_PressedTint{.78f, .78f, .78f, 1};
    Color m_DisabledTint{.6f, .6f, .6f, 1};
    bool m_IsInteractable = true;
    bool m_IsPressed = false;
    bool m_IsPointerInside = false;
};

}  // namespace Engine
