/*
 * Feeds shader parameters to materials, by endless tweens for the shimmer, once per showing for
 * the snow, and on a change of size for the clip box. MaterialEffect picks up the image's material
 * on creation, and its subclasses do nothing without one. Tweens begin in OnEnable and are killed
 * in OnDisable, so the two must stay paired.
 */
#include "game/windows/widgets/material_effects.h"

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Hollowmere {

void MaterialEffect::Check(DataCheck& check) const {
    check.Require(Get<Image>() && Get<Image>()->GetMaterial(), "needs an image with a material");
}

void MaterialEffect::OnCreate() {
    if (const Image* image = Get<Image>()) m_Material = image->GetMaterial();
}

void MaterialEffect::OnDisable() {
    // The tweens are endless; without this each new showing would add another pair to those still
    // running.
    Tweens::Kill(m_Material.get());
}

REGISTER_COMPONENT(HotAir);

void HotAir::Describe(Type<HotAir>& type) {
    type.Field<&HotAir::m_XOffset>().Field<&HotAir::m_YOffset>().Field<&HotAir::m_Time>().Field<&HotAir::m_Power>();
}

void HotAir::Shimmer(LoopType loop) {
    if (!m_Material) return;
    m_Material->SetFloat("_DistortionPower", m_Power);
    for (const auto& [name, offset] :
         {std::pair("_DistortionScrollY", m_YOffset), std::pair("_DistortionScrollX", m_XOffset)}) {
        // Back to 0, since the last showing may have stopped midway. With an offset of 0.5,
        // Restart runs from 0 to 0.5 again and again, while Incremental goes on to 1, 1.5 and so
        // forth.
        m_Material->SetFloat(name, 0);
        Tweens::MaterialFloat(this, m_Material, name, offset, m_Time).SetEase(Ease::Linear).SetLoops(kEndless, loop);
    }
}

REGISTER_COMPONENT(HotAirSlow);

void HotAirSlow::OnCreate() {
    // The base must run first, as it fetches the material to copy.
    HotAir::OnCreate();
    if (!m_Material) return;
    // The copy replaces m_Material before OnEnable uses it, so both the tweens and their kill work
    // on the copy, and other images that share the original don't scroll along.
    m_Material = m_Material->Clone();
    Get<Image>()->SetMaterial(m_Material);
}

void HotAirSlow::OnLateUpdate() {
    // Every sprite has a texture of its own.
    if (m_Material && Get<Image>()->GetSprite())
        m_Material->SetVector("_MainTexUVRect", {kWholeTexture.min, kWholeTexture.max});
}

REGISTER_COMPONENT(SnowScreen);

void SnowScreen::Describe(Type<SnowScreen>& type) {
    type.Field<&SnowScreen::m_Height>().Field<&SnowScreen::m_Width>().Field<&SnowScreen::Speed>();
}

void SnowScreen::OnEnable() {
    if (!m_Material) return;
    m_Material->SetFloat("_Height", m_Height);
    m_Material->SetFloat("_Width", m_Width);
    m_Material->SetFloat("_Speed", Speed);
}

REGISTER_COMPONENT(ParticleMask);

void ParticleMask::Describe(Type<ParticleMask>& type) {
    type.Field<&ParticleMask::m_Material>();
}

void ParticleMask::OnLateUpdate() {
    const Node* node = GetNode();
    // The exchange stores the new size and yields the old one. The first pass finds an empty
    // optional, which equals no size, and so fits the box. Without a material the size is not
    // stored, so one that is set later still gets fitted.
    if (!m_Material || std::exchange(m_FittedSize, node->Size()) == node->Size()) return;
    // Each corner goes from the node's own space to the canvas and then to world units, the space
    // in which the box is given to the material.
    const Vec2 min = node->LocalToCanvas(node->LocalRect().min) / kCanvasUnitsPerWorldUnit;
    const Vec2 max = node->LocalToCanvas(node->LocalRect().max) / kCanvasUnitsPerWorldUnit;
    m_Material->SetFloat("_MinX", min.x);
    m_Material->SetFloat("_MinY", min.y);
    m_Material->SetFloat("_MaxX", max.x);
    m_Material->SetFloat("_MaxY", max.y);
}

}  // namespace Hollowmere
