#pragma once

#include <memory>
#include <optional>

#include "engine/ui/visual.h"

namespace Engine {

class DrawList;
class Material;
class Outline;

/// What the nodes around a graphic add to its look.
struct DrawContext {
    DrawList& list;
    const Affine& toCanvas;
    /// The graphic's colour, tinted and faded by its groups.
    Color color;
    /// The node's outline, when it is on.
    const Outline* outline = nullptr;
};

/// Something that is drawn in its node's place, and may take touches there. Disabled, it does neither.
class Graphic : public Visual {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    /// Multiplies the colour without changing it: a button's feedback.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { Change(m_Tint, tint); }

    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const std::shared_ptr<Material>& material) { Change(m_Material, material); }

    /// Whatever the alpha. Until it is set: whether the node has a pointer handler or a button.
    bool TakesTouches() const;
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }
    /// In the node's own space: its rectangle, widened by the touch padding.
    Rect TouchRect() const;
    /// Whether a point of the node's own space counts as on the graphic.
    virtual bool IsHit(Vec2 point) const { return TouchRect().Contains(point); }

    /// The size that its content asks for; the height is for the node's present width.
    virtual float PreferredWidth() const { return GetNode()->Size().x; }
    virtual float PreferredHeight() const { return GetNode()->Size().y; }

    /// Not called while the colour is clear. A subclass calls `Redraw` whenever the result would differ.
    virtual void Draw(const DrawContext& context) const = 0;

protected:
    Graphic() : Visual(Role::Graphic) {}

private:
    Color m_Color = kWhite;
    Color m_Tint = kWhite;
    std::shared_ptr<Material> m_Material;
    std::optional<bool> m_TakesTouches;
    Vec2 m_TouchPadding{0};
};

/// A rim around the image or text on the same node. Switch it with `SetEnabled`.
class Outline : public Visual {
public:
    Outline() : Visual(Role::Outline) {}
    static void Describe(Type<Outline>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    float Width() const { return m_Width; }

private:
    Color m_Color = kBlack;
    float m_Width = 2;
};

}  // namespace Engine
