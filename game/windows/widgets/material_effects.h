#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/data/namespace.h"

namespace Engine {
class Material;
}

namespace Hollowmere {

/// Drives the material of its node's image while shown.
class MaterialEffect : public Component {
public:
    void Check(DataCheck& check) const override;
    void OnCreate() override;
    void OnDisable() override;

protected:
    std::shared_ptr<Material> m_Material;
};

/// Heat shimmer: scrolls a "HeatShimmer" material by the offsets in every `m_Time`, over and over.
class HotAir : public MaterialEffect {
public:
    static void Describe(Type<HotAir>& type);

    void OnEnable() override { Shimmer(LoopType::Restart); }

    float m_XOffset = 0, m_YOffset = 0;
    float m_Time = 0;
    float m_Power = 0;

protected:
    void Shimmer(LoopType loop);
};

/// The same on a copy of the material, with a scroll that keeps growing.
class HotAirSlow : public HotAir {
public:
    void OnCreate() override;
    void OnEnable() override { Shimmer(LoopType::Incremental); }
    void OnLateUpdate() override;
};

/// Sets up a "Snow" material.
class SnowScreen : public MaterialEffect {
public:
    static void Describe(Type<SnowScreen>& type);

    void OnEnable() override;

    float m_Height = 1, m_Width = 20, Speed = 5;
};

/// Keeps a "ClipBox" material's box on its node's rectangle, as of that rectangle's last change of size.
class ParticleMask : public Component {
public:
    static void Describe(Type<ParticleMask>& type);

    void OnLateUpdate() override;

    std::shared_ptr<Material> m_Material;

private:
    std::optional<Vec2> m_FittedSize;
};

}  // namespace Hollowmere
