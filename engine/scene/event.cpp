/*
 * Turns the calls written in scene data into actions and runs them. `Read` takes each entry
 * through `BindCall`, which splits the text, finds the target and binds the arguments while the
 * scene loads, so a wrong name or argument shows up then and not when the event fires.
 * `CallOperation` does the same for a single call and runs it at once.
 */
#include "engine/scene/event.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// "Path:Class.Operation(arguments)", of which only the operation must be given.
struct CallText {
    // "Lamp:Light.Fade('slow', 2)" gives the path "Lamp", the class "Light", the operation "Fade"
    // and the arguments ["slow", 2]. The three names are views into `text`, which must outlive
    // them.
    explicit CallText(std::string_view text) {
        const std::size_t open = text.find('(');
        if (open != text.npos) {
            // The last character is dropped unseen; the check after parsing refuses text where it
            // was not a closing bracket.
            const std::string list = ReplaceAll(text.substr(open + 1, text.size() - open - 2), "'", "\"");
            arguments = ParseOutsideJson("[" + list + "]");
            if (!text.ends_with(')') || arguments.is_discarded()) throw SceneError("cannot read the arguments");
            text = text.substr(0, open);
        }
        // The arguments are already cut off, or the dot in "Fade(0.5)" would be taken for this
        // one.
        const std::size_t dot = text.rfind('.');
        operation = text.substr(dot + 1);
        if (dot == text.npos) return;
        path = dot == 0 ? "." : text.substr(0, dot);
        if (const std::size_t colon = path.find(':'); colon != path.npos) {
            className = path.substr(colon + 1);
            path = path.substr(0, colon);
        }
    }

    std::string_view path, className, operation;
    Json arguments = Json::array();
};

Component* FindTarget(const Node* node, std::string_view className, std::string_view operation) {
    for (Component* component : node->Components()) {
        const TypeInfo* type = component->GetTypeInfo();
        if (type && type->HasOperation(operation) && (className.empty() || component->TypeName() == className))
            return component;
    }
    return nullptr;
}

Action BindCall(const SceneValue& value) {
    const CallText call(value.AsText());
    const std::vector<SceneValue> arguments = value.With(call.arguments).AsList();
    Node* node = call.path.empty() ? value.GetNode() : value.FindNode(call.path);
    if (call.operation == "SetActive" && call.className.empty() && arguments.size() == 1) {
        return node->Guard([node, active = arguments[0].AsBool()] { node->SetActive(active); });
    }
    Component* target = FindTarget(node, call.className, call.operation);
    // Without a path, the nearest ancestor that has the operation answers, up to and including the
    // scope. ".Open" has the path "." and so does not climb.
    while (!target && call.path.empty() && node != value.Scope()) {
        node = node->Parent();
        target = FindTarget(node, call.className, call.operation);
    }
    if (!target) throw SceneError(fmt::format("unknown operation '{}'", call.operation));
    return target->Guard(target->GetTypeInfo()->Bind(target, call.operation, arguments));
}

}  // namespace

void Event::Invoke() const {
    // Works on a copy, so a call may add or remove listeners without upsetting the loop.
    std::vector<Action> calls = m_Wired;
    calls.insert(calls.end(), m_Listeners.begin(), m_Listeners.end());
    for (const Action& call : calls) {
        if (call) call();
    }
}

void Read(const SceneValue& value, Event& out) {
    for (const SceneValue& call : value.AsList()) {
        try {
            out.Wire(BindCall(call));
        } catch (const SceneError& error) {
            throw SceneError(fmt::format("{}: {}", call.Raw().dump(), error.what()));
        }
    }
}

bool CallOperation(Node* node, std::string_view operation, std::string_view text) {
    Component* target = node ? FindTarget(node, {}, operation) : nullptr;
    if (!target) return false;
    const Json argument = text;
    Action call;
    try {
        call = target->GetTypeInfo()->Bind(target, operation, {SceneValue(argument, node, node, {})});
    } catch (const SceneError&) {
        return false;
    }
    // Outside the `try`, so that an error thrown by the operation itself is not mistaken for a
    // failure to bind it.
    call();
    return true;
}

}  // namespace Engine
