/*
 * Starts TalkingData and the crash reporter, and runs the configuration checks of the other
 * services in between. The source of the device id is set before any of them.
 */
#include "services/publisher/analytics/analyze_init.h"

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/log.h"
#include "engine/bridge.h"
#include "services/maker/real_name/authentication_flow.h"
#include "services/publisher/config/service_assets.h"
#include "services/publisher/plugin_classes.h"

namespace Tools = V_SDK::Tools;

void AnalyzeInit::Init() {
    Tools::SetAnalyticsIdSource(TalkingDataGA::GetDeviceId);
    // Only this start depends on the real-name check or the store; the steps after it run either
    // way.
    if (Authentication_Flow::isAuth() || Tools::IsGooglePlayOrIOS()) TalkingDataInit::a(Tools::ChannelName());
    UmengInit::Init();
    BeaconAction::Init();

    // The crash reporter takes its id from this asset, so it is not started without one.
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config) return;
    // In development mode the id is logged and the reporter stays off.
    if (Tools::IsDev()) return Log::w("=== Dev模式不初始化Bugly   BuglyAppID:" + config->BuglyAppID);
    Engine::Bridge::Call(PluginClass::kCrashReporter, "init", {config->BuglyAppID});
}

void UmengInit::Init() {
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!AnalyzeAsset::CheckUmeng(config) || !config) return;
    Log::w("===渠道 [" + Tools::ChannelName() + "] AnalyzeAsset 中未发现 [友盟] 未配置跳过加载");
}

void BeaconAction::Init() {
    BeaconAsset* config = BeaconAsset::GetConfig();
    if (!BeaconAsset::CheckBeacon(config) || !config) return;
    // Written into the configuration object itself, hence the pointer that is not const.
    config->Version = Tools::GetAppVersion();
    Log::w("渠道 [" + Tools::ChannelName() + "] ===未发现 [腾讯灯塔统计] 未配置跳过加载");
}

void BDTrackAdapter::Init() {
    AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig());
}
