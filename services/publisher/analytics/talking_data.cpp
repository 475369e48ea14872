#include "services/publisher/analytics/talking_data.h"

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/log.h"
#include "core/sdk/text_tools.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "services/publisher/config/service_assets.h"
#include "services/publisher/plugin_call.h"
#include "services/publisher/plugin_classes.h"

using namespace Engine;
namespace Tools = V_SDK::Tools;

namespace {

/// Talks to the phone's analytics plugin, on the channels that allow it.
class TalkingData_Android {
public:
    void Init(const std::string& appId, const std::string& channelId) {
        if (IsBarred()) return;
        m_IsStarted = Bridge::Call(PluginClass::kAnalytics, "init", {appId, channelId}).has_value();
        LogInfo("==TalkingDataSDK Init:{}  Channel{}", appId, channelId);
    }

    /// The map follows the event's name as alternating keys and values.
    void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) const {
        if (parameters.empty()) return;
        Bridge::Args args{eventId};
        for (const auto& [key, value] : parameters) args.insert(args.end(), {key, ToBridge(value)});
        Call("onEvent", args);
    }

    std::string GetDeviceId() const { return Call("getDeviceId"); }
    std::string GetOAID() const { return Call("getOAID"); }
    void SetGlobalKV(const std::string& key, const AnalyticsValue& val) const {
        Call("setGlobalKV", {key, ToBridge(val)});
    }
    void RemoveGlobalKV(const std::string& key) const { Call("removeGlobalKV", {key}); }

private:
    static bool IsBarred() {
        return Tools::Channel() == V_SDK::ChannelID::Honor || Tools::Channel() == V_SDK::ChannelID::HuaWei;
    }

    static Bridge::Value ToBridge(const AnalyticsValue& value) {
        if (const int* whole = std::get_if<int>(&value)) return static_cast<double>(*whole);
        if (const double* real = std::get_if<double>(&value)) return *real;
        return std::get<std::string>(value);
    }

    std::string Call(std::string_view method, const Bridge::Args& args = {}) const {
        return m_IsStarted ? AskPlugin<std::string>(PluginClass::kAnalytics, method, args) : std::string();
    }

    bool m_IsStarted = false;
};

struct State {
    TalkingData_Android td_android;
    std::vector<TalkingDataEvent> eventCache;
    bool hasTriedToStart = false;
    bool isInit = false;
    std::string deviceId;
    std::string oaid;
};

State& GetState() {
    return Global<State>();
}

}  // namespace

namespace TalkingDataGA {

void Init(const std::string& appId, const std::string& channelId) {
    GetState().td_android.Init(appId, channelId);
}

void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) {
    State& state = GetState();
    if (state.isInit) return state.td_android.OnEvent(eventId, parameters);
    state.eventCache.push_back({eventId, parameters});
}

void onInitSuc() {
    GetState().isInit = true;
    LogInfo("==TalkingData 初始化成功");
    for (const TalkingDataEvent& event : std::exchange(GetState().eventCache, {}))
        OnEvent(event.eventID, event.parameters);
}

std::string GetDeviceId() {
    State& state = GetState();
    if (state.deviceId.empty()) state.deviceId = state.td_android.GetDeviceId();
    if (state.deviceId.empty()) state.deviceId = Tools::md5(Tools::GetDeviceID());
    return state.deviceId;
}

std::string GetOAID() {
    State& state = GetState();
    if (state.oaid.empty()) state.oaid = state.td_android.GetOAID();
    return state.oaid;
}

void SetGlobalKV(const std::string& key, const AnalyticsValue& val) {
    GetState().td_android.SetGlobalKV(key, val);
}
void RemoveGlobalKV(const std::string& key) {
    GetState().td_android.RemoveGlobalKV(key);
}

}  // namespace TalkingDataGA

void TalkingDataInit::a(std::string channel) {
    if (std::exchange(GetState().hasTriedToStart, true)) return;
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config || config->TalkingDataAppId.empty()) {
        return Log::w("渠道 [" + Tools::ChannelName() + "] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载");
    }
    if (channel == "KWZ") channel = "KWZ_" + Tools::GetKWZChannel();
    TalkingDataGA::Init(config->TalkingDataAppId, channel);
}
