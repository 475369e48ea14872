#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/realm.h"
#include "engine/scene/scene_data.h"

namespace Engine {

// Each of these builds all nodes, reads all fields, and only then runs the components' hooks. A fault in the data
// is logged as an error that names the file and the node, and the rest is still built.

/// Builds a scene as the last child of `parent`, in `realm` or else in the parent's. Null for a null scene.
Node* Instantiate(const SceneRef& scene, Node* parent = nullptr, const Realm* realm = nullptr);
/// The same for a scene id or template name; logs an error and gives null when no loaded archive has it.
Node* Instantiate(std::string_view scene, Node* parent = nullptr, const Realm* realm = nullptr);

/// Builds a node again from its scene data, beside the original unless `parent` is given. The copy takes the
/// original's present name, pose and active flag; references that lead out of the original lead to the same nodes.
Node* Clone(const Node* original, Node* parent = nullptr);

template <class T>
T* Clone(const T* original, Node* parent = nullptr) {
    return Clone(static_cast<const Node*>(original->GetNode()), parent)->template Get<T>();
}

}  // namespace Engine
