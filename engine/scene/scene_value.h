#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_data.h"

namespace Engine {

struct Sprite;

/// Thrown while scene data is read, and caught by the loader, which adds the file, node and field.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in scene data, with what is needed to follow its references. The `As` functions throw `SceneError`.
class SceneValue {
public:
    /// Paths start at `node` and stay within `scope`; sprites are looked for in `drawing` first.
    SceneValue(const Json& json, Node* node, const Node* scope, std::string_view drawing)
        : m_Json(&json), m_Node(node), m_Scope(scope), m_Drawing(drawing) {}

    const Json& Raw() const { return *m_Json; }
    /// Other JSON, read from the same place.
    SceneValue With(const Json& json) const { return {json, m_Node, m_Scope, m_Drawing}; }
    /// The node whose component is being read.
    Node* GetNode() const { return m_Node; }
    const Node* Scope() const { return m_Scope; }

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    /// A value that is not a list counts as a list of one.
    std::vector<SceneValue> AsList() const;
    std::vector<std::pair<std::string_view, SceneValue>> AsRecord() const;
    Node* AsNode() const { return IsNull() ? nullptr : FindNode(AsText()); }
    /// A list of paths, each of which may end in "*" for all siblings that begin so.
    std::vector<Node*> AsNodes() const;
    std::shared_ptr<const Sprite> AsSprite() const;

    /// Follows a path as docs/scenes.md describes.
    Node* FindNode(std::string_view path) const;
    [[noreturn]] void Expected(std::string_view what) const;

private:
    const Json* m_Json;
    Node* m_Node;
    const Node* m_Scope;
    std::string_view m_Drawing;
};

// One `Read` for each type of field. Add an overload beside a type of your own to give it a short form.

void Read(const SceneValue& value, bool& out);
void Read(const SceneValue& value, int& out);
void Read(const SceneValue& value, std::int64_t& out);
void Read(const SceneValue& value, float& out);
void Read(const SceneValue& value, double& out);
void Read(const SceneValue& value, std::string& out);
/// `[x, y]`, or one number for both.
void Read(const SceneValue& value, Vec2& out);
void Read(const SceneValue& value, Int2& out);
void Read(const SceneValue& value, Vec3& out);
void Read(const SceneValue& value, Vec4& out);
void Read(const SceneValue& value, Color& out);
void Read(const SceneValue& value, Event& out);
void Read(const SceneValue& value, std::shared_ptr<const Sprite>& out);
void Read(const SceneValue& value, SceneRef& out);

/// By name or by number.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const SceneValue& value, Enum& out) {
    const std::optional<Enum> read =
        value.IsText() ? ParseEnum<Enum>(value.AsText()) : static_cast<Enum>(value.AsInteger());
    if (!read) value.Expected("the name of one of the field's choices");
    out = *read;
}

namespace Detail {

[[noreturn]] void ThrowMissingComponent(const Node* node, const std::type_info& type);

template <class T>
T* ObjectOn(Node* node) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        T* component = node ? node->Get<T>() : nullptr;
        if (node && !component) ThrowMissingComponent(node, typeid(T));
        return component;
    }
}

}  // namespace Detail

/// A node, or a component on it, by path.
template <class T>
void Read(const SceneValue& value, T*& out) {
    out = Detail::ObjectOn<T>(value.AsNode());
}

template <class T>
void Read(const SceneValue& value, Ref<T>& out) {
    out = Detail::ObjectOn<T>(value.AsNode());
}

template <class T>
void Read(const SceneValue& value, std::optional<T>& out) {
    out.reset();
    if (!value.IsNull()) Read(value, out.emplace());
}

template <class T>
void Read(const SceneValue& value, std::vector<T>& out) {
    out.clear();
    if constexpr (std::is_pointer_v<T>) {
        for (Node* node : value.AsNodes()) out.push_back(Detail::ObjectOn<std::remove_pointer_t<T>>(node));
    } else {
        for (const SceneValue& entry : value.AsList()) {
            T element{};
            Read(entry, element);
            out.push_back(std::move(element));
        }
    }
}

template <class T, class Compare>
void Read(const SceneValue& value, std::map<std::string, T, Compare>& out) {
    for (const auto& [key, entry] : value.AsRecord()) Read(entry, out[std::string(key)]);
}

}  // namespace Engine
