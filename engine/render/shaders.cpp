/*
 * Builds the GLSL source for each material effect from shared text and a short body. EffectOf
 * pairs a body with its table of parameters; FragmentSource declares that table as uniforms and
 * wraps the body in Shade(), while ParametersOf hands out the same table, so both agree on names.
 * A parameter that a body reads must therefore stand in its table under the same spelling.
 */
#include "engine/render/shaders.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// Positions arrive in clip space, -1 to 1. v_Stage maps them to 0 to 1 for looking up the mask,
// and u_ToLocal takes them to the space that the effects measure in.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat3x2 u_ToLocal;
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_Local;
out vec2 v_Stage;

void main() {
    gl_Position = vec4(a_Position, 0.0, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Local = u_ToLocal * vec3(a_Position, 1.0);
    v_Stage = a_Position * 0.5 + 0.5;
})";

// Colours are premultiplied throughout. Each effect below is the body of Shade().
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D u_Picture;
uniform sampler2D u_Mask;
uniform vec4 u_Frame;
uniform float u_Seconds;
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Local;
in vec2 v_Stage;
out vec4 o_Color;

vec4 Picture() { return texture(u_Picture, v_Uv) * v_Color; }
vec2 InFrame() { return (v_Local - u_Frame.xy) / max(u_Frame.zw - u_Frame.xy, 1.0); }

float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec2 p) {
    vec2 cell = floor(p), t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}
)";

constexpr const char* kPlain = "return Picture();";
// A soft shadow is no part of the shape.
constexpr const char* kSilhouette = "return smoothstep(0.5, 0.9, texture(u_Picture, v_Uv).a) * v_Color;";

constexpr ShaderParameter kDissolveParameters[] = {
    {"_Factor"}, {"_Width", {0.08f, 0, 0, 0}}, {"_Color", {0.16f, 0.11f, 0.09f, 1}}};
// Noise between 0 and 1 is compared with a threshold that rises with the factor. At factor 0 the
// threshold is -width, so `above` is at least 1 and the picture is untouched; at 1 it is 1, so
// `above` is at most 0 and all is clear. The edge colour is multiplied by color.a to stay
// premultiplied.
constexpr const char* kDissolve = R"(
    float height = 0.7 * Noise(v_Local / 46.0) + 0.3 * Noise(v_Local / 11.0);
    float width = max(u_Width.x, 0.01);
    float above = (height - mix(-width, 1.0, u_Factor.x)) / width;
    vec4 color = Picture();
    color.rgb = mix(color.rgb, u_Color.rgb * color.a, u_Color.a * (1.0 - smoothstep(0.3, 1.0, above)));
    return color * smoothstep(0.0, 0.3, above);)";

constexpr ShaderParameter kShineParameters[] = {
    {"_Factor"}, {"_Width", {0.2f, 0, 0, 0}}, {"_Brightness", {0.8f, 0, 0, 0}}};
constexpr const char* kShine = R"(
    float along = dot(InFrame(), vec2(0.8, -0.2)) + 0.2;
    float reach = max(u_Width.x, 0.01) * 0.5;
    float light = 1.0 - smoothstep(0.0, reach, abs(along - mix(-reach, 1.0 + reach, u_Factor.x)));
    vec4 color = Picture();
    return vec4(mix(color.rgb, vec3(color.a), light * u_Brightness.x), color.a);)";

constexpr ShaderParameter kSpotlightParameters[] = {{"_Center"}, {"_Silder"}};
// Cuts a soft hole around the centre: with u_Silder.x at 100, the picture is clear up to a
// distance of 97 and whole from 109.
constexpr const char* kSpotlight = R"(
    return Picture() * smoothstep(u_Silder.x - 3.0, u_Silder.x + 9.0, distance(v_Local, u_Center.xy));)";

constexpr ShaderParameter kShimmerParameters[] = {
    {"_DistortionScrollX"}, {"_DistortionScrollY"}, {"_DistortionPower"}, {"_MainTexUVRect", {0, 0, 1, 1}}};
// The scroll can drop its whole part without a jump because each phase is multiplied by a whole
// number inside the sines. The clamp keeps displaced samples within the given part of the texture.
constexpr const char* kShimmer = R"(
    vec2 phase = 6.283185 * (v_Uv - fract(vec2(u_DistortionScrollX.x, u_DistortionScrollY.x)));
    vec2 ripple = vec2(sin(5.0 * phase.y + sin(2.0 * phase.x)), 0.5 * sin(3.0 * phase.x + 4.0 * phase.y));
    return texture(u_Picture, clamp(v_Uv + ripple * u_DistortionPower.x, u_MainTexUVRect.xy, u_MainTexUVRect.zw)) * v_Color;)";

constexpr ShaderParameter kSnowParameters[] = {
    {"_Width", {20, 0, 0, 0}}, {"_Height", {1, 0, 0, 0}}, {"_Speed", {5, 0, 0, 0}}};
// The loop runs for layers 1.0 and 1.6, the second with smaller, fainter flakes. Each cell holds
// one flake, centred 0.15 to 0.85 across it with a radius of at most 0.11, so at the default
// height it never crosses into a cell that is not looked at. White is v_Color.a in all channels,
// so snow also covers clear parts of the picture.
constexpr const char* kSnow = R"(
    vec2 stretch = vec2(1.0, max(u_Height.x, 0.1));
    vec2 place = v_Local * u_Width.x / max(u_Frame.z - u_Frame.x, 1.0) / stretch;
    float snow = 0.0;
    for (float layer = 1.0; layer < 2.0; layer += 0.6) {
        vec2 p = place * layer + vec2(0.3 * sin(u_Seconds * 0.7 + layer * 5.0), u_Seconds * u_Speed.x * 0.25);
        vec2 cell = floor(p);
        float chance = Hash(cell + layer * 10.0);
        vec2 flake = 0.15 + 0.7 * vec2(chance, fract(chance * 37.0));
        snow += (1.0 - smoothstep(0.02, 0.05 + 0.06 * fract(chance * 11.0), length((p - cell - flake) * stretch))) / layer;
    }
    return mix(Picture(), vec4(v_Color.a), min(snow, 1.0));)";

struct Effect {
    const char* body;
    std::span<const ShaderParameter> parameters;
};

Effect EffectOf(Shader shader) {
    switch (shader) {
        case Shader::Dissolve: return {kDissolve, kDissolveParameters};
        case Shader::Shine: return {kShine, kShineParameters};
        case Shader::Spotlight: return {kSpotlight, kSpotlightParameters};
        case Shader::HeatShimmer: return {kShimmer, kShimmerParameters};
        case Shader::Snow: return {kSnow, kSnowParameters};
        case Shader::Silhouette: return {kSilhouette, {}};
        default: return {kPlain, {}};
    }
}

}  // namespace

std::span<const ShaderParameter> ParametersOf(Shader shader) {
    return EffectOf(shader).parameters;
}

std::string VertexSource() {
    // GLSL wants the version directive at the very start, and kVertex begins with a line break, so
    // the directive goes in front of it.
    return fmt::format("#version 300 es{}", kVertex);
}

std::string FragmentSource(Shader shader, bool isMasked) {
    const Effect effect = EffectOf(shader);
    std::string source = kFragmentHead;
    // Uniforms must be declared before Shade() uses them: "_Width" becomes "uniform vec4
    // u_Width;".
    for (const ShaderParameter& parameter : effect.parameters)
        source += fmt::format("uniform vec4 u{};\n", parameter.name);
    // Doubled braces are literal ones in the format string; those inside a body need no doubling,
    // as it is passed as an argument. The mask scales all four channels, as premultiplied colour
    // requires.
    return source + fmt::format("vec4 Shade() {{ {} }}\nvoid main() {{ o_Color = Shade(){}; }}\n", effect.body,
                                isMasked ? " * texture(u_Mask, v_Stage).a" : "");
}

}  // namespace Engine
