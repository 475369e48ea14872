#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// Owns every node, runs the components' hooks, and carries out destruction. For the engine's own use.
class Tree {
public:
    Tree();

    Node* Root() const { return m_Root; }
    /// A node that stays inactive in the tree until `RefreshActive`.
    Node* NewNode(std::string_view name, Node* parent);

    /// Brings the inherited active state of a subtree up to date, then runs the hooks that this calls for.
    void RefreshActive(Node* node);
    void RefreshRunning(Component* component);

    void StartNewComponents();
    void RunHook(void (Component::*hook)());
    /// The soonest of the running components' `SecondsUntilDue`; 0 while any is still to start or be destroyed.
    double SecondsUntilDue() const;

    void DestroyLater(Object* object);
    void DestroyNow(Object* object);
    void DestroyAll();
    /// For a realm already marked as ended.
    void DestroyRealm(const RealmState* realm);
    /// Carries out deferred destruction and frees what can be freed.
    void EndFrame();

    /// Nodes that hold memory, destroyed or not.
    std::size_t NodeCount() const;

private:
    using Nodes = std::vector<std::unique_ptr<Node>>;

    void SpreadActive(Node* node, std::vector<Component*>& affected);
    void MarkDestroyed(Node* node, std::vector<Component*>& components);
    void Sweep();
    static void Free(Nodes& nodes);

    Nodes m_Nodes;
    /// Destroyed nodes that wait for pending steps. They may point at each other, and so are freed together.
    Nodes m_Unfreed;
    Node* m_Root;
    std::vector<Component*> m_Unstarted;
    std::vector<Component*> m_Ticking;
    std::vector<Object*> m_ToDestroy;
    bool m_NeedsSweep = false;
};

}  // namespace Engine
