/*
 * Turns a sprite, a fill and an optional outline into quads and meshes on a draw list. `Draw`
 * builds one paint, then passes it to `DrawShape` after the outline copies have gone through the
 * same path, and `DrawShape` chooses between a sector, nine slices and a single quad. The helpers
 * work in fractions of a rectangle with y upward, so the same numbers serve as positions and as
 * texture coordinates. `PictureRect` feeds both drawing and hit testing, which keeps touches
 * aligned with what is painted.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/assets/sprite.h"
#include "engine/global.h"
#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr int kOutlineCopies = 8;

// Reached through `Global` by its type, so that outlines share a material instead of creating one
// at each draw.
struct OutlineMaterial {
    MaterialRef material = Material::Create(Shader::Silhouette);
};

// For a rectangle from (10, 10) to (30, 50), the fraction (.5, .25) gives (20, 20).
Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}
// The inverse of `PointIn`. It divides by the size, so callers first rule out an empty rectangle.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return (point - rect.min) / rect.Size();
}
Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

/// The fractions of a rectangle that a straight fill shows.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::FromLeft: return {{0, 0}, {amount, 1}};
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        // Round fills arrive here once they are full; below that `DrawShape` sends them to
        // `AddSector`.
        default: return kWholeTexture;
    }
}

/// A sector from the top; `sweep` is in degrees, counter-clockwise.
void AddSector(DrawList& list, const Paint& paint, const Affine& toCanvas, Color color, float sweep) {
    std::vector<Vertex> vertices{{paint.frame.Center(), Vec2(.5f), color}};
    std::vector<int> indices;
    // A triangle fan with a rim point at each 45 degrees, so that the corners of the frame get
    // their own vertices and are not cut off. The last ray is held to the sweep itself: -90 gives
    // rim points at (.5, 1), (1, 1) and (1, .5), hence two triangles.
    for (float angle = 0;; angle += 45) {
        const Vec2 ray = Rotated({0, 1}, std::copysign(std::min(angle, std::abs(sweep)), sweep));
        // Stretches the ray until its longer component is .5, which moves the point from the
        // circle to the edge of the unit square.
        const Vec2 uv = .5f + ray * (.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        const int index = static_cast<int>(vertices.size());
        vertices.push_back({PointIn(paint.frame, uv), uv, color});
        // The first rim point has no neighbour yet, so triangles begin with the second.
        if (index > 1) indices.insert(indices.end(), {0, index - 1, index});
        if (angle >= std::abs(sweep)) break;
    }
    list.AddMesh(paint, toCanvas, vertices, indices);
}

/// The part `shown` of a nine-sliced sprite. Borders shrink together when the rectangle is too small for them.
void AddSlices(DrawList& list, const Paint& paint, const Affine& toCanvas, Color color, const Sprite& sprite,
               const Rect& shown) {
    const Rect& rect = paint.frame;
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // One factor for both axes keeps the corners in proportion. Borders of 20 and 20 in a width of
    // 30 give .75, so each becomes 15.
    float shrink = 1;
    for (const int axis : {0, 1}) {
        if (const float both = low[axis] + high[axis]; both > 0) shrink = std::min(shrink, rect.Size()[axis] / both);
    }
    const std::array edges{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    // Texture cuts ignore `shrink`: a squeezed corner still shows its whole piece of the sprite.
    const std::array uvs{Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Rect part = slice.Intersection(shown);
            // Also skips slices without width or height, such as those of a zero border, before
            // `FractionOf` would divide by their size.
            if (part.IsEmpty()) continue;
            const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // A slice cut by the fill shows the matching piece of its texture instead of squeezing
            // all of it in. If a quarter of its width is shown and its texture runs from .25 to
            // .75, the piece ends at .375.
            list.AddQuad(paint, toCanvas, part, color,
                         PartOf(uv, {FractionOf(slice, part.min), FractionOf(slice, part.max)}));
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(TouchArea);

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::m_Sprite)
        .Field("keepAspect", &Image::m_KeepsAspect)
        .Field("fill", &Image::m_Fill)
        .Field("fillAmount", &Image::m_FillAmount)
        .Field("hitAlpha", &Image::m_HitAlpha)
        .Field("additive", &Image::m_IsAdditive)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetNativeSize", &Image::SetNativeSize)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

// The sprite field is described by its member, so loading does not pass through `SetSprite` and
// the prefetch is asked for here.
void Image::OnLoaded() {
    if (m_Sprite && m_Sprite->texture) m_Sprite->texture->Prefetch();
}

void Image::SetSprite(const SpriteRef& sprite) {
    if (Change(m_Sprite, sprite) && sprite && sprite->texture) sprite->texture->Prefetch();
}

void Image::SetNativeSize() {
    if (m_Sprite) GetNode()->SetSize(m_Sprite->size);
}

float Image::PreferredWidth() const {
    return m_Sprite ? m_Sprite->size.x : Graphic::PreferredWidth();
}
float Image::PreferredHeight() const {
    return m_Sprite ? m_Sprite->size.y : Graphic::PreferredHeight();
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode()->LocalRect();
    if (!m_KeepsAspect || !m_Sprite || m_Sprite->size.x <= 0 || m_Sprite->size.y <= 0) return rect;
    // The smaller ratio wins. A 50 by 50 sprite in a 200 by 100 node has ratios 4 and 2, so it is
    // shown at 100 by 100 in the centre.
    const Vec2 room = rect.Size() / m_Sprite->size;
    return Rect::Around(rect.Center(), m_Sprite->size * std::min(room.x, room.y));
}

bool Image::IsHit(Vec2 point) const {
    if (!Graphic::IsHit(point)) return false;
    // Without a threshold or a texture there is no alpha to compare, and the base test decides
    // alone.
    if (m_HitAlpha <= 0 || !m_Sprite || !m_Sprite->texture) return true;
    const Rect rect = PictureRect();
    return !rect.IsEmpty() && m_Sprite->texture->AlphaAt(FractionOf(rect, point)) >= m_HitAlpha;
}

void Image::Draw(const DrawContext& context) const {
    const Paint paint{m_Sprite ? m_Sprite->texture : nullptr, GetMaterial(),
                      m_IsAdditive ? Blend::Additive : Blend::Normal, PictureRect()};
    // A sprite that lacks its texture draws nothing, whereas an image with no sprite goes on as a
    // plain coloured rectangle.
    if (paint.frame.IsEmpty() || m_FillAmount <= 0 || (m_Sprite && !paint.texture)) return;
    // The copies are added before the picture, so that it covers their middle and only a rim stays
    // visible.
    if (const Outline* outline = context.outline) {
        // Multiplying the alphas fades the rim with the image: .5 and .5 give .25.
        const Color color = outline->GetColor().WithAlpha(outline->GetColor().a * context.color.a);
        const Paint rim{paint.texture, Global<OutlineMaterial>().material, Blend::Normal, paint.frame};
        for (int i = 0; i < kOutlineCopies; ++i) {
            // Copy 1 lies at 45 degrees, copy 2 at 90, and so on round the circle. The shift is
            // applied before `toCanvas`, so the outline's width scales with the node.
            const Affine shift{.origin = Rotated({outline->Width(), 0}, 360.f * i / kOutlineCopies)};
            DrawShape(context.list, rim, context.toCanvas * shift, color);
        }
    }
    DrawShape(context.list, paint, context.toCanvas, context.color);
}

void Image::DrawShape(DrawList& list, const Paint& paint, const Affine& toCanvas, Color color) const {
    if (m_FillAmount < 1 && (m_Fill == Fill::Clockwise || m_Fill == Fill::CounterClockwise)) {
        // A quarter filled clockwise becomes a sweep of -90 degrees.
        AddSector(list, paint, toCanvas, color, m_FillAmount * (m_Fill == Fill::Clockwise ? -360 : 360));
        return;
    }
    // `Draw` has ruled out amounts of 0 and below; the clamp also holds amounts above 1, which the
    // described field does not limit itself.
    const Rect part = FilledPart(m_Fill, Clamp01(m_FillAmount));
    if (m_Sprite && m_Sprite->border != Vec4(0)) {
        AddSlices(list, paint, toCanvas, color, *m_Sprite, PartOf(paint.frame, part));
    } else {
        list.AddQuad(paint, toCanvas, PartOf(paint.frame, part), color, part);
    }
}

}  // namespace Engine
