/*
 * Connects a component to what surrounds it: its node gives the name, lifetime and active state,
 * the tree decides whether it runs, and delayed calls are passed on with the component as their
 * owner.
 */
#include "engine/scene/component.h"

#include "engine/runtime.h"
#include "engine/scene/tree.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"

namespace Engine {

const std::shared_ptr<Lifetime>& Object::GetLifetime() const {
    return m_Node->m_Life;
}

// A null owner gives a lease without a lifetime, and nothing is counted.
Lease::Lease(const Object* owner) : m_Owner(owner), m_Life(owner ? owner->GetLifetime() : nullptr) {
    if (m_Life) ++m_Life->leases;
}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_IsEnabled).Operation("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return GetNode()->Name();
}

std::string_view Component::TypeName() const {
    const ComponentClass* entry = ComponentClass::Of(*this);
    return entry ? entry->name : std::string_view{};
}

void Component::SetEnabled(bool enabled) {
    // The new value is stored before the tree is told; setting the same value again stops here,
    // without a redraw or refresh.
    if (std::exchange(m_IsEnabled, enabled) == enabled) return;
    if (GetNode()->IsActiveInTree()) Invalidate();
    Global<Tree>().RefreshRunning(this);
}

void Component::SetActive(bool active) const {
    GetNode()->SetActive(active);
}

void Component::Delay(float seconds, Action action, Clock clock) const {
    Engine::Delay(this, seconds, std::move(action), clock);
}

void Component::DelayFrames(int frames, Action action) const {
    Engine::DelayFrames(this, frames, std::move(action));
}

}  // namespace Engine
