/*
 * Links nodes into the scene tree, reorders them, finds them by name or path, and attaches
 * components. A link has two sides, the parent's child list and the child's parent pointer, and a
 * change of parent sets both before anything else is derived from them. Creating, reparenting,
 * attaching and switching the active flag end with a refresh call on the global `Tree`, made once
 * the node's own fields are in place.
 */
#include "engine/scene/node.h"

#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "engine/scene/tree.h"
#include "engine/scene/type.h"

namespace Engine {

Node::Node() {
    m_Node = this;
}
Node::~Node() = default;

Node* Node::Create(std::string_view name, Node* parent) {
    Node* node = Global<Tree>().NewNode(name, parent);
    Global<Tree>().RefreshActive(node);
    return node;
}

Node* Node::Root() {
    return Global<Tree>().Root();
}

std::string Node::Path() const {
    return m_Parent && m_Parent != Root() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Node* Node::Child(int index) const {
    return InRange(m_Children, index) ? m_Children[index] : nullptr;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto rest = [&](Node* node) {
        return node && slash != path.npos ? node->Find(path.substr(slash + 1)) : node;
    };
    if (step == ".") return rest(m_Node);
    if (step == "..") return rest(m_Parent);
    // Siblings may share a name, so a match whose remaining path leads nowhere doesn't end the
    // search. For "A/B" with two children named A, the second is tried when the first has no B.
    for (Node* child : m_Children) {
        if (child->m_Name != step) continue;
        if (Node* found = rest(child)) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_Children) {
        if (child->m_Name == name) return child;
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = Root();
    // A node placed below itself would form a loop cut off from the tree. The root stops here too,
    // as any parent in the tree lies within it.
    if (IsDestroyed() || parent->IsDestroyed() || parent->IsWithin(this)) return;
    if (parent == m_Parent) return MoveToFront();

    // Read before the links change, because all four are worked out through the current parent.
    const Vec2 position = CanvasPosition(), size = Size(), scale = WorldScale();
    const float rotation = WorldRotation();
    std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    parent->m_Children.push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        const Vec2 inherited = parent->WorldScale();
        // World scale 2 under a parent of world scale 4 is stored as 0.5. A zero can't be divided
        // out, so the local scale then stays as it was.
        if (inherited.x != 0 && inherited.y != 0) SetScale(scale / inherited);
        SetSize(size);
        SetWorldRotation(rotation);
        SetCanvasPosition(position);
    }
    Invalidate();
    Global<Tree>().RefreshActive(this);
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    std::vector<Node*>& siblings = m_Parent->m_Children;
    // The index is the final place, counted with the node already taken out: moving A to 2 in A B
    // C D gives B C A D.
    index = std::clamp(index, 0, Count(siblings) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    Invalidate();
}

void Node::MoveToFront() {
    if (m_Parent) SetSiblingIndex(m_Parent->ChildCount() - 1);
}

void Node::SetActive(bool active) {
    if (m_IsActive == active || this == Root()) return;
    m_IsActive = active;
    Global<Tree>().RefreshActive(this);
}

Component* Node::Attach(std::unique_ptr<Component> owned) {
    Component* component = m_OwnedComponents.emplace_back(std::move(owned)).get();
    m_Components.push_back(component);
    component->m_Node = this;
    component->m_IsDestroyed = IsDestroyed();
    if (const ComponentClass* entry = ComponentClass::Of(*component)) component->m_Type = &entry->type();
    if (m_IsActiveInTree) Invalidate();
    Global<Tree>().RefreshRunning(component);
    return component;
}

}  // namespace Engine
