#include "core/sdk/event_center.h"

#include <map>
#include <vector>

#include "core/util/shield.h"
#include "engine/base/action.h"
#include "engine/base/enum_names.h"
#include "engine/global.h"

namespace V_SDK::EventCenter {
namespace {

struct EventStruct {
    Owner regTaget;
    Callback callback;

    bool IsDead() const { return regTaget.IsGone() || !callback.hasTarget || (!callback.action && !callback.action2); }
};

using Registry = std::map<std::string, std::vector<EventStruct>>;

Registry& NotifyDic() {
    return Engine::Global<Registry>();
}

}  // namespace

Name::Name(EventCenterName name) : text(Engine::EnumName(name)) {}

void AddEvent(Owner owner, const Name& name, Callback callback) {
    if (!callback.hasTarget) return Engine::LogError("EventCenter ->A callback function cannot be a static function.");
    NotifyDic()[name.text].push_back({std::move(owner), std::move(callback)});
}

void SetEvent(Owner owner, const Name& name, Callback callback) {
    NotifyDic()[name.text] = {EventStruct{std::move(owner), std::move(callback)}};
}

void RemoveEvent(const Owner& owner) {
    for (auto& [name, listeners] : NotifyDic()) {
        std::erase_if(listeners, [&](const EventStruct& entry) { return entry.regTaget == owner; });
    }
}

void SendEvent(const Name& name, const std::any& argument) {
    const auto found = NotifyDic().find(name.text);
    if (found == NotifyDic().end()) return;

    // By position, so that what a listener adds or removes takes effect in this same walk.
    std::vector<EventStruct>& listeners = found->second;
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i].IsDead()) continue;
        LogFailureOf([callback = listeners[i].callback, &argument] {
            Engine::Run(callback.action, argument);
            Engine::Run(callback.action2);
        });
    }
    std::erase_if(listeners, std::mem_fn(&EventStruct::IsDead));
}

}  // namespace V_SDK::EventCenter
