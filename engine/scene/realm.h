#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace Engine {

/// Nodes that go away together, wherever in the tree they stand: a chapter with its close-ups.
/// A node joins a realm when it is instantiated into it, made under one of its nodes, or cloned from one.
class Realm {
public:
    /// Destroys the realm's nodes at once and drops their pending steps; their memory goes at the end of the frame,
    /// so the running callback can finish. Destroyed nodes outside the realm are freed too, once their steps are done.
    /// The realm is then empty and can be used again.
    void End();

    const std::shared_ptr<RealmState>& State() const { return m_State; }

private:
    std::shared_ptr<RealmState> m_State = std::make_shared<RealmState>();
};

}  // namespace Engine
