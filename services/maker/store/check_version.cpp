#include "services/maker/store/check_version.h"

#include "core/http/http_client.h"
#include "core/io/json_util.h"
#include "engine/base/log.h"
#include "services/maker/channels.h"
#include "services/maker/store/remote_config.h"

namespace Velmora {

using namespace Engine;

std::optional<VersionInfo> VersionInfos::GetVersionInfo() const {
    if (!data) {
        LogInfo("未获取到版本信息");
        return std::nullopt;
    }
    const std::string channel = V_SDK::Tools::GetChannelStr();
    for (const VersionInfo& info : *data) {
        if (info.name == channel) return info;
    }
    LogInfo("未获取到渠道:{}的版本信息", channel);
    return std::nullopt;
}

std::optional<VersionInfo> CheckVersion::GetCurVersionInfo(const std::string& versionStr) {
    LogInfo("===VersionInfo:{}", versionStr);
    const auto infos = Core::JsonUtil::FromJson<VersionInfos>(versionStr);
    return infos ? infos->GetVersionInfo() : std::nullopt;
}

void CheckVersion::StartCheck(Callback callback, const std::string& url) {
    constexpr std::string_view kWait = "AwaitRemoteConfig";
    action = std::move(callback);
    StopRoutines(this, kWait);
    if (V_SDK::Tools::IsHardCore()) return Answer({});
    if (IsInternationalChannel()) return StartRoutine(this, AwaitRemoteConfig(), kWait);
    if (url.empty()) return Answer({});

    Core::HttpClient::Get(url, Guard([this](const Core::HttpRet& ret) {
                              if (ret.isOk()) return Answer(GetCurVersionInfo(ret.text()));
                              LogInfo("Version Url Request Error");
                              Answer({});
                          }));
}

void CheckVersion::RemoteFetchCallBack() {
    if (!RemoteConfig::isFetchComplete()) return;
    const std::string text = RemoteConfig::GetVersion().value_or("");
    Answer(text.empty() ? std::nullopt : GetCurVersionInfo(text));
}

Routine CheckVersion::AwaitRemoteConfig() {
    constexpr int kMaxSeconds = 30;
    for (int i = 0; i < kMaxSeconds && !RemoteConfig::isFetchComplete(); ++i) co_await Wait::Seconds(1);
    if (RemoteConfig::isFetchComplete()) {
        RemoteFetchCallBack();
    } else {
        LogInfo("RemoteConfig Version Time Out");
        Answer({});
    }
}

void CheckVersion::Answer(const std::optional<VersionInfo>& info) {
    RunOnce(action, info);
}

}  // namespace Velmora
