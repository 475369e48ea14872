/*
 * Lets the player wipe a picture away or paint it in by changing alpha in a working copy of its
 * texture. `InitTex` makes the copy and has the image drawn through a material that reads it. A
 * press starts a stroke, updates dab along the pointer's path, and the release compares the alpha
 * now in the copy with the picture's total. `m_isEnter` marks a stroke in progress until
 * `EndStroke` clears it.
 */
#include "game/framework/hotspots/scratch_surface.h"

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

float SumOfAlpha(const Texture& texture) {
    // A picture of 4096 by 4096 opaque pixels sums to 4,278,190,080, more than a signed 32-bit
    // integer holds.
    std::int64_t sum = 0;
    for (const Pixel& pixel : texture.Pixels().pixels) sum += pixel.a;
    return sum / 255.f;
}

}  // namespace

REGISTER_COMPONENT(UIDETB);

void UIDETB::Describe(Type<UIDETB>& type) {
    type.Extends<OperationBase>()
        .Field<&UIDETB::m_DrawShape>()
        .Field<&UIDETB::m_DrawType>()
        .Field<&UIDETB::m_BrushScale>()
        .Field<&UIDETB::m_CompleteRate>()
        .Field<&UIDETB::m_FailCall>()
        .Field<&UIDETB::m_moveItem>()
        .Field<&UIDETB::m_MoveSoundName>();
}

void UIDETB::Check(DataCheck& check) const {
    const Image* image = Get<Image>();
    // At a rate of 1 neither test at the release could pass: the share would have to be above 1 or
    // below 0.
    FieldCheck(check, *this)
        .That(image && image->GetSprite() && image->GetSprite()->texture, "the node has no sprite to draw on")
        .Positive(m_BrushScale)
        .That(m_CompleteRate, m_CompleteRate < 1, "must be below 1");
}

void UIDETB::InitTex() {
    // Bad data leaves `m_nowTex` null, which is what `OnPointerDown` tests.
    if (HasBadData() || std::exchange(m_isInitedTex, true)) return;
    Image* image = Get<Image>();
    m_regionTex = image->GetSprite()->texture;
    // Taken before an eraser drops the picture's pixels below, since later shares are measured
    // against it.
    m_maxAlpha = SumOfAlpha(*m_regionTex);
    Bitmap start = m_regionTex->Pixels();
    if (m_DrawType == DrawType::Draw) {
        for (Pixel& pixel : start.pixels) pixel.a = 0;
    }
    m_nowTex = Texture::FromPixels(std::move(start));
    // What is wiped away keeps its colour in the copy, so the picture's own pixels are needed only to paint in.
    if (m_DrawType == DrawType::Eraser) m_regionTex->ForgetPixels();
    const MaterialRef material = Material::Create(Shader::Painted);
    material->SetTexture("_RendTex", m_nowTex);
    image->SetMaterial(material);
}

float UIDETB::ShownShare() const {
    return m_maxAlpha > 0 ? SumOfAlpha(*m_nowTex) / m_maxAlpha : 0;
}

void UIDETB::Dab(Vec2 position, DrawShape shape) {
    const Rect rect = GetNode()->LocalRect();
    if (rect.IsEmpty()) return;
    const Bitmap& source = (m_DrawType == DrawType::Draw ? m_regionTex : m_nowTex)->Pixels();
    // Maps a place in the node to a pixel: in a rect 200 wide that starts at -100, x = 50 on a
    // picture 400 wide gives 150 / 200 * 400 = 300.
    const Int2 center((position - rect.min) / rect.Size() * Vec2(source.size));
    const int radius = m_BrushScale / 2;
    for (int y = center.y - radius; y <= center.y + radius; ++y) {
        for (int x = center.x - radius; x <= center.x + radius; ++x) {
            // With a brush of 40 the radius is 20: a circle keeps the offset (12, 16), as 144 +
            // 256 = 400, and drops (15, 15) at 450. A dab may hang over the picture's edge.
            const Vec2 ray = Int2(x, y) - center;
            if (!source.Contains(x, y) || (shape == DrawShape::Circle && Dot(ray, ray) > radius * radius)) continue;
            const Color color = source.At(x, y).ToColor();
            m_nowTex->SetPixel(x, y, m_DrawType == DrawType::Draw ? color : color.WithAlpha(0));
        }
    }
}

void UIDETB::OnPointerDown(const PointerEvent& data) {
    if (!m_nowTex || !AcceptsTap()) return;
    if (!IsItemSelect(true)) return m_FailCall.Invoke();
    if (m_moveItem) m_moveItem->SetActive(true);
    m_startPos = data.LocalPosition(GetNode());
    Dab(m_startPos, m_DrawShape);
    m_isEnter = true;
}

void UIDETB::OnUpdate() {
    if (!m_isEnter) return;
    const Vec2 end = GetNode()->CanvasToLocal(Input::PointerCanvasPosition());
    Dab(end, DrawShape::Diamond);
    // Helps to close the gap of a quick move: with a brush of 40, a move from 0 to 60 pixels
    // covers 40 to 80 above and 10 to 50 here.
    Dab((m_startPos + end) * .5f, DrawShape::Diamond);
    m_startPos = end;
}

void UIDETB::OnDrag(const PointerEvent&) {
    if (m_isEnter && !m_MoveSoundName.empty()) PlayEffectNoSuccession(m_MoveSoundName);
}

bool UIDETB::EndStroke() {
    if (m_moveItem) m_moveItem->SetActive(false);
    if (m_isEnter && !m_MoveSoundName.empty()) Screen().StopEffect();
    return std::exchange(m_isEnter, false);
}

void UIDETB::OnPointerUp(const PointerEvent&) {
    if (!EndStroke()) return;
    const float share = ShownShare();
    // At the default rate of 0.99, painting completes above a share of 0.99 and wiping below 0.01.
    if (m_DrawType == DrawType::Draw ? share > m_CompleteRate : share < 1 - m_CompleteRate) CompleteTween();
}

}  // namespace Hollowmere
