/*
 * Keeps a material's values by name and builds materials out of scene data. A new one starts from
 * its shader's fallbacks; later changes pass through one helper that compares old with new, so the
 * revision rises and a redraw is asked for only when a value differs. Scene data is applied
 * through the same setters.
 */
#include "engine/render/material.h"

#include "engine/render/shaders.h"
#include "engine/runtime.h"
#include "engine/scene/scene_value.h"

namespace Engine {
namespace {

// Holds no material alive: once its last owner lets go, the entry expires and the next read under
// that name makes a new one.
struct SharedMaterials {
    std::map<std::string, std::weak_ptr<Material>> byName;
};

/// Tells whether the value changed.
template <class Map>
bool Assign(Map& map, std::string_view name, const typename Map::mapped_type& value) {
    const auto [entry, isNew] = map.try_emplace(std::string(name), value);
    // A name not held before counts as a change, even when its value is zero.
    if (!isNew && std::exchange(entry->second, value) == value) return false;
    Invalidate();
    return true;
}

template <class T>
T ReadAs(const SceneValue& value) {
    T read{};
    Read(value, read);
    return read;
}

void ReadParameter(Material& material, std::string_view name, const SceneValue& value) {
    if (!name.starts_with('_')) throw SceneError("a material has no \"" + std::string(name) + "\"");
    if (value.IsNumber()) {
        material.SetFloat(name, ReadAs<float>(value));
    } else if (value.IsText()) {
        material.SetColor(name, ReadAs<Color>(value));
    } else {
        material.SetVector(name, ReadAs<Vec4>(value));
    }
}

}  // namespace

Material::Material(Shader shader) : m_Shader(shader) {
    for (const ShaderParameter& parameter : ParametersOf(shader)) m_Values[parameter.name] = parameter.fallback;
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? Vec4(0) : found->second;
}

TextureRef Material::GetTexture(std::string_view name) const {
    const auto found = m_Textures.find(name);
    return found == m_Textures.end() ? nullptr : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    m_Revision += Assign(m_Values, name, value);
}

void Material::SetTexture(std::string_view name, TextureRef texture) {
    m_Revision += Assign(m_Textures, name, texture);
}

void Read(const SceneValue& value, MaterialRef& out) {
    if (!value.IsRecord()) {
        out = value.IsNull() ? nullptr : Material::Create(ReadAs<Shader>(value));
        return;
    }
    Shader shader = Shader::Plain;
    std::weak_ptr<Material>* shared = nullptr;
    // Two passes, since the material must exist before a parameter can be set, wherever "shader"
    // and "share" stand in the record.
    for (const auto& [key, entry] : value.AsRecord()) {
        if (key == "shader") Read(entry, shader);
        if (key == "share") shared = &Global<SharedMaterials>().byName[entry.AsText()];
    }
    // A live shared material keeps the shader it was made with, but the parameters below are still
    // written into it, for all its owners.
    out = shared && !shared->expired() ? shared->lock() : Material::Create(shader);
    if (shared) *shared = out;
    for (const auto& [key, entry] : value.AsRecord()) {
        if (key != "shader" && key != "share") ReadParameter(*out, key, entry);
    }
}

}  // namespace Engine
