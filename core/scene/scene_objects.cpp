#include "core/scene/scene_objects.h"

#include "engine/base/strings.h"
#include "engine/global.h"

namespace SceneObjects {
namespace {

using Engine::Node;

class Persistent : public Engine::Component {};

struct Roots {
    Engine::Ref<Node> game;
};

Node* FindActive(const Node* parent, std::string_view name) {
    for (Node* child : parent->Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (Node* found = FindActive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
    if (path.empty()) return nullptr;
    Node* current = nullptr;
    for (const std::string& name : Engine::Split(path, '/')) {
        Node* next = current ? current->Find(name) : FindActive(Node::Root(), name);
        if (!next && !build) return nullptr;
        if (!next) {
            next = Node::Create(name, current);
            if (!current && dontDestroy) KeepAcrossSceneLoads(next);
        }
        current = next;
    }
    return current;
}

Node* KeepAcrossSceneLoads(Node* node) {
    node->GetOrAdd<Persistent>();
    return node;
}

bool SurvivesSceneLoads(const Node* node) {
    return node->GetInParents<Persistent>() != nullptr;
}

Node* GameRoot() {
    Engine::Ref<Node>& root = Engine::Global<Roots>().game;
    if (!root) root = KeepAcrossSceneLoads(Node::Create("GameRoot"));
    return root;
}

void SetGameRoot(Node* node) {
    Engine::Global<Roots>().game = node;
}

}  // namespace SceneObjects
