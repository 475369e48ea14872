/*
 * Turns pointer events into a press state, a tint on a graphic and the onClick event. The handlers
 * that change the state end in ShowState, which works out the tint afresh from the flags. Whether
 * the button is interactable is asked at the press and again at the click, as a group above may
 * change in between.
 */
#include "engine/ui/button.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_COMPONENT(Button);
void Button::Describe(Type<Button>& type) {
    type.Field<&Button::onClick>()
        .Field("interactable", &Button::m_IsInteractable)
        .Field("target", &Button::m_Target)
        .Field("pressedTint", &Button::m_PressedTint)
        .Field("disabledTint", &Button::m_DisabledTint)
        .Operation("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const {
    return m_IsInteractable && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::SetInteractable(bool interactable) {
    m_IsInteractable = interactable;
    ShowState();
}

void Button::OnDisable() {
    m_IsPressed = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    m_IsPressed = IsInteractable();
    m_IsPointerInside = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    m_IsPressed = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent&) {
    m_IsPointerInside = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEvent&) {
    m_IsPointerInside = false;
    ShowState();
}

// Disabled goes before pressed, and pressed shows only while the pointer is inside: sliding off a
// held button gives white, sliding back brings the pressed tint again. Only the button's own flag
// counts here, not those of its groups.
void Button::ShowState() {
    Graphic* target = m_Target ? m_Target.Get() : Get<Graphic>();
    if (!target) return;
    target->SetTint(!m_IsInteractable ? m_DisabledTint : m_IsPressed && m_IsPointerInside ? m_PressedTint : kWhite);
}

}  // namespace Engine
