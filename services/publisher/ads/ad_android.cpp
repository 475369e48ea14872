/*
 * Creates the link to an advert plugin class and sends it method calls by name, either at once
 * with an answer or later through the main dispatcher.
 */
#include "services/publisher/ads/ad_android.h"

#include "core/sdk/platform.h"
#include "engine/base/log.h"
#include "engine/time/dispatcher.h"
#include "services/publisher/plugin_call.h"

using namespace Engine;

std::unique_ptr<AdAndroid> AdAndroid::Init(const std::string& jsonConfig, std::string androidJavaClass) {
    if (!V_SDK::Platform::IsRuntimeAndroid()) return nullptr;
    auto plugin = std::make_unique<AdAndroid>();
    plugin->m_Class = std::move(androidJavaClass);
    if (!Bridge::Call(plugin->m_Class, "init", {jsonConfig})) LogError("{} failed to start", plugin->m_Class);
    return plugin;
}

bool AdAndroid::Call(std::string_view method) const {
    return AskPlugin<bool>(m_Class, method);
}

void AdAndroid::CallNextFrame(std::string method) const {
    // The posted call owns copies of both names, so it does not depend on this object still
    // existing.
    Dispatcher::Main().Post([plugin = m_Class, method = std::move(method)] { Bridge::Call(plugin, method); });
}
