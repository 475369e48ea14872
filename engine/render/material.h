#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Engine {

class SceneValue;

/// How a material shades, and the parameters it reads (defaults in brackets).
enum class Shader {
    Plain,
    /// Eats the picture away in blotches. "_Factor": 0 whole, 1 gone; "_Width" (0.08) and "_Color" of the rim.
    Dissolve,
    /// A slanted band of light. "_Factor": 0 before the picture, 1 past it; "_Width" (0.2), "_Brightness" (0.8).
    Shine,
    /// Leaves a hole of radius "_Silder" around "_Center", both in the drawn node's own space.
    Spotlight,
    /// Ripples the picture. "_DistortionScrollX" and "_DistortionScrollY" (period 1), "_DistortionPower" (in uv);
    /// "_MainTexUVRect" (0, 0, 1, 1) bounds what is sampled.
    HeatShimmer,
    /// Flakes falling over the picture. "_Width" (20) flakes across, "_Height" (1) stretches them apart, "_Speed" (5).
    Snow,
    /// Draws only between "_MinX", "_MinY", "_MaxX" and "_MaxY", in world units.
    ClipBox,
    /// Shows the texture "_RendTex", once it is set, in place of the picture's own.
    Painted,
    /// The picture's shape in the plain colour.
    Silhouette,
};

class Material;
using MaterialRef = std::shared_ptr<Material>;

/// A shader with values for its named parameters. Changing one asks for a redraw.
class Material {
public:
    explicit Material(Shader shader = Shader::Plain);
    static MaterialRef Create(Shader shader) { return std::make_shared<Material>(shader); }
    MaterialRef Clone() const { return std::make_shared<Material>(*this); }

    Shader GetShader() const { return m_Shader; }

    /// A parameter that has no value reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    TextureRef GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetTexture(std::string_view name, TextureRef texture);
    /// Counts the changes of its values.
    std::uint64_t Revision() const { return m_Revision; }

private:
    Shader m_Shader;
    std::uint64_t m_Revision = 0;
    std::map<std::string, Vec4, std::less<>> m_Values;
    std::map<std::string, TextureRef, std::less<>> m_Textures;
};

/// In scene data: a shader's name ("Spotlight"), or `{"shader": "Dissolve", "_Width": 0.1, "_Color": "#fa4"}`.
/// Each gives a new material, except that all with the same `"share": "name"` are one.
void Read(const SceneValue& value, MaterialRef& out);

}  // namespace Engine
