/*
 * Registers the canvas components, fits a scaler's node to the stage, and finds out whether the
 * groups above a node allow interaction.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/type.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);
void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::m_SortOrder);
}

REGISTER_COMPONENT(CanvasScaler);
void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("reference", &CanvasScaler::m_Reference).Field("match", &CanvasScaler::m_Match);
}

void CanvasScaler::SetMatch(float match) {
    m_Match = Clamp01(match);
    Fit();
}

void CanvasScaler::Fit() {
    // The scale is a weighted geometric mean of both ratios: with ratios of 2 and .5, a match of 0
    // gives 2, a match of 1 gives .5, and .5 gives 1. The size is divided by it so that size times
    // scale is the stage again. Both parts of the reference must be above zero.
    const Vec2 ratio = kStageSize / m_Reference;
    const float scale = std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
    GetNode()->SetPose({.size = kStageSize / scale, .scale = Vec2(scale)});
}

REGISTER_COMPONENT(CanvasGroup);
void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_Alpha)
        .Field("touch", &CanvasGroup::m_TakesTouches)
        .Field("interactable", &CanvasGroup::m_IsInteractable)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetTakesTouches", &CanvasGroup::SetTakesTouches)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    for (; node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        // A disabled group forbids nothing, while a single enabled one that forbids is enough,
        // however far up it is.
        if (group && group->IsEnabled() && !group->m_IsInteractable) return false;
    }
    return true;
}

}  // namespace Engine
