#pragma once

#include <optional>

#include "engine/ui/visual.h"

namespace Engine {

/// Takes its subtree out of the tree's order: higher orders are drawn later and touched first, and masks above it no
/// longer apply. Everything else has order 0. Nothing needs a canvas in order to be drawn.
class Canvas : public Visual {
public:
    Canvas() : Visual(Role::Canvas) {}
    static void Describe(Type<Canvas>& type);

    /// With none, the subtree stays in its parent's order.
    std::optional<int> SortOrder() const { return m_SortOrder; }
    void SetSortOrder(std::optional<int> order) { Change(m_SortOrder, order); }

private:
    std::optional<int> m_SortOrder;
};

/// Makes its node cover the stage, scaled so that the reference resolution spans the stage's width or height.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return m_Reference; }
    /// 0 matches the width, 1 the height.
    float Match() const { return m_Match; }
    void SetMatch(float match);

    void OnLoaded() override { Fit(); }
    void OnEnable() override { Fit(); }

private:
    void Fit();

    Vec2 m_Reference = kStageSize;
    float m_Match = 1;
};

/// Fades its subtree, or takes it out of play.
class CanvasGroup : public Visual {
public:
    CanvasGroup() : Visual(Role::Group) {}
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { Change(m_Alpha, Clamp01(alpha)); }
    /// When false, touches pass through the whole subtree.
    bool TakesTouches() const { return m_TakesTouches; }
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }
    /// When false, the subtree's buttons and fields still take touches but do nothing.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }

    /// Whether no group on or above the node forbids interaction.
    static bool AllowsInteraction(const Node* node);

private:
    float m_Alpha = 1;
    bool m_TakesTouches = true;
    bool m_IsInteractable = true;
};

}  // namespace Engine
