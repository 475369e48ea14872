#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// The node, or its nearest ancestor, that has a running handler of that kind.
template <class Handler>
Node* FindHandler(Node* node) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component)) return node;
        }
    }
    return nullptr;
}

/// Calls the node's running handlers of that kind, which may change or destroy it. False when there was none.
template <class Handler, class... Params, class... Args>
bool Dispatch(Node* node, void (Handler::*method)(Params...), const Args&... args) {
    if (!node) return false;
    // Chosen beforehand: a handler that hides the node does not rob its siblings of the event.
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (Component* component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) handlers.emplace_back(component, handler);
    }
    for (const auto& [component, handler] : handlers) {
        if (component) (handler->*method)(args...);
    }
    return !handlers.empty();
}

}  // namespace Engine
