/*
 * Reads JSON values of a scene into C++ types and resolves the node paths written in them. The
 * `As` methods check the JSON type and throw `SceneError` through `Expected`, and the `Read`
 * overloads build on them, so a mismatch ends the read instead of giving a default. Paths are
 * looked up from the value's node outward, up to its scope, and a result outside that scope is
 * refused. Null stands for "none" where that makes sense: an empty list, no sprite or no scene.
 */
#include "engine/scene/scene_value.h"

#include <cxxabi.h>

#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/scene/blueprint.h"

namespace Engine {
namespace {

/// Follows `path` from the shallowest node below `top` where it leads somewhere, leaving out what is below `skip`.
Node* FindBelow(const Node* top, const Node* skip, std::string_view path) {
    std::vector<const Node*> queue{top};
    // Goes level by level, so a shallow match wins over a deeper one. It walks by index because
    // the insert may move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i] == skip) continue;
        // The path starts at a child, so `top` is never matched by its own name here.
        if (Node* found = queue[i]->Find(path)) return found;
        queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
    }
    return nullptr;
}

/// The children of the nearest node, looking outward from `node`, that has any whose name begins with `prefix`.
std::vector<Node*> ChildrenNamed(const Node* node, const Node* scope, std::string_view prefix) {
    // The scope is searched too, but nothing above it. When `node` is the scope, the search stays
    // in that one subtree.
    for (; node; node = node == scope ? nullptr : node->Parent()) {
        std::vector<const Node*> queue{node};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::vector<Node*>& children = queue[i]->Children();
            std::vector<Node*> matches;
            std::ranges::copy_if(children, std::back_inserter(matches),
                                 [&](const Node* child) { return child->Name().starts_with(prefix); });
            // Only children of a single parent are returned, so matches from different branches
            // don't mix. An empty prefix takes all children of the first node that has any.
            if (!matches.empty()) return matches;
            queue.insert(queue.end(), children.begin(), children.end());
        }
    }
    return {};
}

template <class Vector>
void ReadVector(const SceneValue& value, Vector& out) {
    const std::vector<SceneValue> parts = value.AsList();
    // A lone number fills every component: 0.5 reads as (0.5, 0.5). Null becomes an empty list and
    // fails here like any wrong count.
    if (!value.IsNumber() && std::ssize(parts) != Vector::length())
        value.Expected(fmt::format("{} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) Read(parts[value.IsNumber() ? 0 : i], out[i]);
}

}  // namespace

bool SceneValue::IsNull() const {
    return m_Json->is_null();
}
bool SceneValue::IsText() const {
    return m_Json->is_string();
}
bool SceneValue::IsNumber() const {
    return m_Json->is_number();
}
bool SceneValue::IsList() const {
    return m_Json->is_array();
}
bool SceneValue::IsRecord() const {
    return m_Json->is_object();
}

void SceneValue::Expected(std::string_view what) const {
    // The value is cut to 80 characters, and broken UTF-8 is replaced, since dumping it strictly
    // would throw a different error.
    throw SceneError(
        fmt::format("expected {}, found {:.80}", what, m_Json->dump(-1, ' ', false, Json::error_handler_t::replace)));
}

bool SceneValue::AsBool() const {
    if (!m_Json->is_boolean()) Expected("true or false");
    return m_Json->get<bool>();
}

std::int64_t SceneValue::AsInteger() const {
    // Goes by how the number is written: 2 passes and 2.0 doesn't.
    if (!m_Json->is_number_integer()) Expected("a whole number");
    return m_Json->get<std::int64_t>();
}

double SceneValue::AsNumber() const {
    if (!IsNumber()) Expected("a number");
    return m_Json->get<double>();
}

const std::string& SceneValue::AsText() const {
    if (!IsText()) Expected("a text");
    return m_Json->get_ref<const std::string&>();
}

std::vector<SceneValue> SceneValue::AsList() const {
    std::vector<SceneValue> list;
    if (IsList()) {
        for (const Json& entry : *m_Json) list.push_back(With(entry));
    } else if (!IsNull()) {
        // One value counts as a list of one, so a scene may leave out the brackets.
        list.push_back(*this);
    }
    return list;
}

std::vector<std::pair<std::string_view, SceneValue>> SceneValue::AsRecord() const {
    if (!IsRecord()) Expected("a record");
    std::vector<std::pair<std::string_view, SceneValue>> members;
    // The keys are views into the JSON and last only as long as it does.
    for (const auto& [key, entry] : m_Json->get_ref<const Json::object_t&>()) members.emplace_back(key, With(entry));
    return members;
}

Node* SceneValue::FindNode(std::string_view path) const {
    Node* found = nullptr;
    if (path.starts_with('/')) {
        // "/" alone means the scope itself, which "." reaches through `Find`.
        found = m_Scope->Find(path == "/" ? "." : path.substr(1));
    } else if (path.starts_with('.')) {
        found = m_Node->Find(path);
    } else {
        const std::size_t slash = path.find('/');
        // Each round looks below one node, then at that node by name, then moves to its parent.
        // From Button in Panel, "Label" is sought under Button, then under Panel. `searched` is
        // the branch just left, so it isn't walked again, though a path that names it can still
        // lead into it.
        for (const Node *node = m_Node, *searched = nullptr; !found; searched = std::exchange(node, node->Parent())) {
            found = FindBelow(node, searched, path);
            if (!found && node->Name() == path.substr(0, slash))
                found = node->Find(slash == path.npos ? "." : path.substr(slash + 1));
            if (node == m_Scope) break;
        }
    }
    // A path with ".." can climb past the scope, so the result is checked as well as the search.
    if (!found || !found->IsWithin(m_Scope)) throw SceneError(fmt::format("no node '{}'", path));
    return found;
}

std::vector<Node*> SceneValue::AsNodes() const {
    std::vector<Node*> nodes;
    for (const SceneValue& entry : AsList()) {
        if (entry.IsNull() || !entry.AsText().ends_with('*')) {
            nodes.push_back(entry.AsNode());
            continue;
        }
        const std::string_view pattern(entry.AsText().data(), entry.AsText().size() - 1);
        const std::size_t slash = pattern.rfind('/');
        // "Slots/Item*" gives the folder "Slots" and the prefix "Item". In "/Item*" the slash is
        // at 0, and the minimum length of 1 keeps "/" as the folder, which is the scope.
        const Node* folder =
            slash == pattern.npos ? nullptr : FindNode(pattern.substr(0, std::max<std::size_t>(slash, 1)));
        const std::vector<Node*> matches =
            ChildrenNamed(folder ? folder : m_Node, folder ? folder : m_Scope, pattern.substr(slash + 1));
        // A pattern without matches is an error, so a misspelt prefix doesn't pass as an empty
        // list.
        if (matches.empty()) throw SceneError(fmt::format("no node matches '{}'", entry.AsText()));
        nodes.insert(nodes.end(), matches.begin(), matches.end());
    }
    return nodes;
}

SpriteRef SceneValue::AsSprite() const {
    return IsNull() ? nullptr : RequireSprite(m_Drawing, AsText());
}

void Read(const SceneValue& value, bool& out) {
    out = value.AsBool();
}
void Read(const SceneValue& value, int& out) {
    out = static_cast<int>(value.AsInteger());
}
void Read(const SceneValue& value, std::int64_t& out) {
    out = value.AsInteger();
}
void Read(const SceneValue& value, float& out) {
    out = static_cast<float>(value.AsNumber());
}
void Read(const SceneValue& value, double& out) {
    out = value.AsNumber();
}
void Read(const SceneValue& value, std::string& out) {
    out = value.AsText();
}
void Read(const SceneValue& value, Vec2& out) {
    ReadVector(value, out);
}
void Read(const SceneValue& value, Int2& out) {
    ReadVector(value, out);
}
void Read(const SceneValue& value, Vec3& out) {
    ReadVector(value, out);
}
void Read(const SceneValue& value, Vec4& out) {
    ReadVector(value, out);
}
void Read(const SceneValue& value, SpriteRef& out) {
    out = value.AsSprite();
}

void Read(const SceneValue& value, Color& out) {
    const std::optional<Color> color = Color::Parse(value.IsText() ? value.AsText() : "");
    // Parsing gives no value for a text that isn't a colour, and the error then shows the value as
    // written.
    if (!color) value.Expected("a colour such as \"#e9dfc6\" or \"#00000080\"");
    out = *color;
}

void Read(const SceneValue& value, SceneRef& out) {
    out = value.IsNull() ? nullptr : RequireScene(value.AsText());
}

void Detail::ThrowMissingComponent(const Node* node, const std::type_info& type) {
    // The demangled name is allocated with malloc, so it is released with free. On failure it is
    // null, and the raw type name is used in the message.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw SceneError(fmt::format("node '{}' has no {}", node->Name(), name ? name.get() : type.name()));
}

}  // namespace Engine
