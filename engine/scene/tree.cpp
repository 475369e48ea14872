/*
 * Takes nodes and their components from creation to release. New nodes start inactive;
 * `RefreshActive` carries the inherited state down the tree, and `RefreshRunning` turns each
 * change into component hooks. Components running for the first time wait in `m_Unstarted` until
 * `StartNewComponents` starts them and puts those that tick into `m_Ticking`, which `RunHook`
 * walks. `DestroyNow` marks, unlinks and runs hooks but frees no node; that is left to `EndFrame`,
 * so node pointers stay valid while hooks run.
 */
#include "engine/scene/tree.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/realm.h"
#include "engine/time/time.h"

namespace Engine {

// The root has no parent, without which `SpreadActive` finds a node inactive, so its state is set
// by hand.
Tree::Tree() : m_Root(m_Nodes.emplace_back(new Node).get()) {
    m_Root->m_Pose.size = kStageSize;
    m_Root->m_IsActiveInTree = true;
}

Node* Tree::NewNode(std::string_view name, Node* parent) {
    // A node must not outlast its parent's memory, nor the reverse.
    const bool joinsUnfreed =
        parent && parent->m_IsDestroyed && std::ranges::count(m_Unfreed, parent, &std::unique_ptr<Node>::get) > 0;
    Node* node = (joinsUnfreed ? m_Unfreed : m_Nodes).emplace_back(new Node).get();
    node->m_Name = name;
    node->m_Parent = parent ? parent : m_Root;
    node->m_Parent->m_Children.push_back(node);
    // `DestroyRealm` finds its nodes by comparing this pointer.
    node->m_Life->realm = node->m_Parent->m_Life->realm;
    node->m_IsDestroyed = node->m_Parent->m_IsDestroyed;  // what is made under a destroyed node never lives
    return node;
}

void Tree::SpreadActive(Node* node, std::vector<Component*>& affected) {
    const bool active = node->m_IsActive && !node->m_IsDestroyed && node->m_Parent && node->m_Parent->m_IsActiveInTree;
    // A child's state follows its parent's, so no change here means none below. Parents are
    // settled first because children read their new state.
    if (active == node->m_IsActiveInTree) return;
    node->m_IsActiveInTree = active;
    if (!active) ++node->m_TimesHidden;
    affected.insert(affected.end(), node->m_Components.begin(), node->m_Components.end());
    for (Node* child : node->m_Children) SpreadActive(child, affected);
    Invalidate();
}

// Components are gathered before any hook runs, since a hook may change the child lists that
// `SpreadActive` walks.
void Tree::RefreshActive(Node* node) {
    std::vector<Component*> affected;
    SpreadActive(node, affected);
    for (Component* component : affected) RefreshRunning(component);
}

void Tree::RefreshRunning(Component* component) {
    // Any hook may change the tree, so the state is read again after each.
    const auto isLive = [component] { return !component->m_IsDestroyed && component->m_Node->m_IsActiveInTree; };
    if (isLive() && !std::exchange(component->m_IsCreated, true)) {
        component->OnCreate();
    }
    const bool running = isLive() && component->m_IsEnabled;
    // The new state is stored before the hook is called, so a hook that leads back here does not
    // set off the same hook again.
    if (std::exchange(component->m_IsRunning, running) == running) return;
    if (!running) return component->OnDisable();
    if (!component->m_IsStarted) m_Unstarted.push_back(component);
    component->OnEnable();
}

void Tree::StartNewComponents() {
    // `OnStart` may bring up more components, so batches are taken until none is left. A component
    // switched off while waiting is skipped and queued again when next enabled; one queued twice
    // starts once.
    while (!m_Unstarted.empty()) {
        for (Component* component : std::exchange(m_Unstarted, {})) {
            if (!component->m_IsRunning || std::exchange(component->m_IsStarted, true)) continue;
            if (component->m_Ticks) m_Ticking.push_back(component);
            component->OnStart();
        }
    }
}

// Hooks that enable components add to `m_Unstarted`, not to the list being walked here.
void Tree::RunHook(void (Component::*hook)()) {
    for (Component* component : m_Ticking) {
        if (component->m_IsRunning) (component->*hook)();
    }
}

double Tree::SecondsUntilDue() const {
    if (!m_Unstarted.empty() || !m_ToDestroy.empty()) return 0;
    // Running components due in 0.5 and 0.2 seconds give 0.2; with none running, `kNeverDue` is
    // returned.
    double seconds = Time::kNeverDue;
    for (const Component* component : m_Ticking) {
        if (component->m_IsRunning) seconds = std::min(seconds, component->SecondsUntilDue());
        if (seconds <= 0) return 0;
    }
    return seconds;
}

void Tree::DestroyLater(Object* object) {
    // An object may be queued twice; `DestroyNow` ignores the second turn.
    if (object && !object->m_IsDestroyed) m_ToDestroy.push_back(object);
}

void Tree::MarkDestroyed(Node* node, std::vector<Component*>& components) {
    node->m_IsDestroyed = true;
    node->m_IsActiveInTree = false;
    for (Component* component : node->m_Components) {
        if (!std::exchange(component->m_IsDestroyed, true)) components.push_back(component);
    }
    for (Node* child : node->m_Children) MarkDestroyed(child, components);
}

void Tree::DestroyNow(Object* object) {
    if (!object || object->m_IsDestroyed || object == m_Root) return;
    Node* node = object->m_Node;
    std::vector<Component*> components;
    if (object == node) {
        MarkDestroyed(node, components);
        std::erase(std::exchange(node->m_Parent, nullptr)->m_Children, node);
    } else {
        object->m_IsDestroyed = true;
        components.push_back(static_cast<Component*>(object));
        std::erase(node->m_Components, object);
    }
    Invalidate();
    // Each component is disabled before the first is destroyed: running A and B get `OnDisable` on
    // A, then B, then `OnDestroy` on A, then B. One never created gets neither.
    for (Component* component : components) RefreshRunning(component);
    for (Component* component : components) {
        if (component->m_IsCreated) component->OnDestroy();
    }
}

void Tree::DestroyAll() {
    while (!m_Root->m_Children.empty()) DestroyNow(m_Root->m_Children.back());
    for (const auto& node : m_Nodes) node->m_Life->realm = std::make_shared<RealmState>(RealmState{.hasEnded = true});
}

void Tree::DestroyRealm(const RealmState* realm) {
    // By index, because the hooks may make nodes.
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        // Nodes already destroyed, and the root, are passed over by `DestroyNow`.
        if (m_Nodes[i]->m_Life->realm.get() == realm) DestroyNow(m_Nodes[i].get());
    }
    m_NeedsSweep = true;
}

void Tree::EndFrame() {
    // `OnDestroy` may queue more objects, so this repeats until the queue stays empty.
    while (!m_ToDestroy.empty()) {
        for (Object* object : std::exchange(m_ToDestroy, {})) DestroyNow(object);
    }
    const auto isDestroyed = [](const Component* component) { return component->m_IsDestroyed; };
    // Both lists hold bare pointers, so destroyed components must leave them before any node is
    // freed.
    std::erase_if(m_Unstarted, isDestroyed);
    std::erase_if(m_Ticking, isDestroyed);

    if (std::exchange(m_NeedsSweep, false)) Sweep();
    const auto isHeld = [](const auto& node) { return node->m_Life->leases > 0 && !node->m_Life->IsOver(); };
    // All or nothing: if one of three waiting nodes is held, all three stay.
    if (std::ranges::none_of(m_Unfreed, isHeld)) Free(m_Unfreed);
}

void Tree::Sweep() {
    Nodes ended;
    for (std::unique_ptr<Node>& node : m_Nodes) {
        if (!node->m_IsDestroyed) continue;
        // The two groups are freed at different times, so no link may lead from one to the other.
        const bool isOver = node->m_Life->IsOver();
        if (node->m_Parent && node->m_Parent->m_Life->IsOver() != isOver) {
            std::erase(std::exchange(node->m_Parent, nullptr)->m_Children, node.get());
        }
        (isOver ? ended : m_Unfreed).push_back(std::move(node));
    }
    std::erase(m_Nodes, nullptr);
    Free(ended);
}

void Tree::Free(Nodes& nodes) {
    // Every flag is set before the first destructor runs, so the whole group already counts as
    // freed by then.
    for (const auto& node : nodes) node->m_Life->isFreed = true;
    nodes.clear();
}

// The root counts too, so a new tree gives 1.
std::size_t Tree::NodeCount() const {
    return m_Nodes.size() + m_Unfreed.size();
}

void Destroy(Object* object) {
    Global<Tree>().DestroyLater(object);
}
void DestroyNow(Object* object) {
    Global<Tree>().DestroyNow(object);
}

void DestroyChildren(Node* node) {
    // Deferred, so the children stay linked while they are walked.
    for (Node* child : node->Children()) Destroy(child);
}

void Realm::End() {
    // Holding the old state keeps its address from being reused while `DestroyRealm` compares
    // against it.
    const std::shared_ptr<RealmState> ended = std::exchange(m_State, std::make_shared<RealmState>());
    ended->hasEnded = true;
    Global<Tree>().DestroyRealm(ended.get());
}

}  // namespace Engine
