#pragma once

#include <span>
#include <string>

#include "engine/render/material.h"

namespace Engine {

/// A material parameter. In the shader it is a `vec4` named "u" and then this name.
struct ShaderParameter {
    const char* name;
    Vec4 fallback{0};
};

std::span<const ShaderParameter> ParametersOf(Shader shader);
std::string VertexSource();
std::string FragmentSource(Shader shader, bool isMasked);

}  // namespace Engine
