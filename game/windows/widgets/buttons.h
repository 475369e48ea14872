#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// Greys every image and text below it while it is held.
class ColorButton : public Button {
public:
    /// The grey is feedback enough.
    ColorButton() { SetPressedTint(kWhite); }

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    /// One for each node, in tree order.
    std::vector<Color> m_initColor;
};

/// Shrinks while it is held.
class ScaleButton : public Button {
public:
    static void Describe(Type<ScaleButton>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Its own node, unless set.
    Node* m_Trans = nullptr;
    Vec2 m_ScaleVec{0.85f};
    float times = 0.1f;

private:
    void ScaleTo(Vec2 scale) const;
};

/// Lets taps through the clear pixels of its image.
class IrregularButton : public Component {
public:
    void OnStart() override;
};

/// Fits the node's box collider to its rectangle, less a margin.
class ColliderAuto : public Component {
public:
    static void Describe(Type<ColliderAuto>& type);

    void OnStart() override;

    Vec2 m_Excursion{0};
};

}  // namespace Hollowmere
