/*
 * Connects named class handlers with callers, and carries text messages the other way. Call
 * answers at once from the registry, whereas SendToNode posts its work to the main dispatcher.
 */
#include "engine/bridge.h"

#include <map>

#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/time/dispatcher.h"

namespace Engine::Bridge {
namespace {

// The transparent comparison allows lookup by string_view without building a string.
struct Classes : std::map<std::string, Handler, std::less<>> {};

}  // namespace

void Provide(std::string_view className, Handler handler) {
    Global<Classes>()[std::string(className)] = std::move(handler);
}

bool HasClass(std::string_view className) {
    return Global<Classes>().contains(className);
}

std::optional<Value> Call(std::string_view className, std::string_view method, const Args& args) {
    const auto found = Global<Classes>().find(className);
    if (found == Global<Classes>().end()) return std::nullopt;
    // Runs a copy, so a handler that replaces its own class through Provide is not destroyed
    // mid-call.
    return Handler(found->second)(method, args);
}

void SendToNode(std::string nodeName, std::string operation, std::string text) {
    // The closure owns its texts, and the node is looked up on delivery, not on sending.
    Dispatcher::Main().Post([nodeName = std::move(nodeName), operation = std::move(operation), text = std::move(text)] {
        if (!CallOperation(Node::Root()->FindDescendant(nodeName), operation, text)) {
            LogWarning("No node '{}' takes the message '{}'", nodeName, operation);
        }
    });
}

}  // namespace Engine::Bridge
