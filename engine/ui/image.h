#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

struct Paint;
struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// How an image grows with its fill amount: from one side, or round from the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite over the node's rectangle, nine-sliced when it has a border. With no sprite, a rectangle of its colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const SpriteRef& GetSprite() const { return m_Sprite; }
    /// Keeps the node's size.
    void SetSprite(const SpriteRef& sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    /// Fits the sprite inside the rectangle without stretching it.
    void SetKeepsAspect(bool keeps) { Change(m_KeepsAspect, keeps); }

    float FillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }

    /// Above 0, only pixels at least that opaque take touches.
    void SetHitAlpha(float alpha) { m_HitAlpha = alpha; }

    void OnLoaded() override;
    bool IsHit(Vec2 point) const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const DrawContext& context) const override;

private:
    Rect PictureRect() const;
    void DrawShape(DrawList& list, const Paint& paint, const Affine& toCanvas, Color color) const;

    SpriteRef m_Sprite;
    Fill m_Fill = Fill::FromLeft;
    float m_FillAmount = 1;
    float m_HitAlpha = 0;
    bool m_KeepsAspect = false;
    bool m_IsAdditive = false;
};

/// Takes touches and draws nothing. It is an image, so that it can stand wherever one is switched or faded.
class TouchArea : public Image {
public:
    TouchArea() { SetTakesTouches(true); }
    void Draw(const DrawContext&) const override {}
};

}  // namespace Engine
