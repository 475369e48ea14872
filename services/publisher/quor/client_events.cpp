/*
 * Delivers events to the simulating variant's listeners and keeps its global objects alive.
 * Listeners are borrowed pointers, so each must unregister before it is destroyed.
 */
#include "services/publisher/quor/client_events.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace QuorSDK {

using namespace Engine;

// `Release` clears only the instance pointer; the object itself stays in this list, so older
// references to it remain valid.
void GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> object) {
    Global<std::vector<std::unique_ptr<IGlobalObject>>>().push_back(std::move(object));
}

// A second registration for the same event is logged and ignored, so a listener hears each event
// once.
void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    if (!Has(m_Listeners[type], listener)) return m_Listeners[type].push_back(listener);
    LogInfo("The listener({}) has been registered for Client Event({}).", typeid(*listener).name(), EnumName(type));
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    std::erase(m_Listeners[type], listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    // A copy, because a handler may register or unregister during the loop. The check below skips
    // a listener that an earlier handler removed; one added meanwhile waits for the next event.
    const std::vector<IClientEventListener*> listeners = m_Listeners[type];
    std::for_each(listeners.rbegin(), listeners.rend(), [&](IClientEventListener* listener) {
        if (Has(m_Listeners[type], listener)) listener->OnClientEventHandler(type, param);
    });
}

}  // namespace QuorSDK
