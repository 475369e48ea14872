#include "services/publisher/config/service_assets.h"

#include "core/sdk/device_tools.h"
#include "engine/global.h"
#include "services/publisher/config/load_asset.h"

namespace {

struct LoadedAssets {
    bool hasSoughtAnalyze = false;
    std::optional<AnalyzeAsset> analyze;
    std::optional<BeaconAsset> beacon;
    std::optional<MiniGameCfgAsset> miniGame;
};

LoadedAssets& Loaded() {
    return Engine::Global<LoadedAssets>();
}

template <class T>
T* KeepOnceFound(std::optional<T>& slot, std::string_view name) {
    if (!slot) slot = LoadConfigAsset<T>(name);
    return slot ? &*slot : nullptr;
}

bool RefuseIf(bool isConfigured, const std::string& message) {
    if (isConfigured) AlertDeveloper(message);
    return !isConfigured;
}

}  // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
    LoadedAssets& loaded = Loaded();
    if (!std::exchange(loaded.hasSoughtAnalyze, true)) KeepOnceFound(loaded.analyze, ChannelAssetName("AnalyzeAsset"));
    return loaded.analyze ? &*loaded.analyze : nullptr;
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* aconfig) {
    return RefuseIf(aconfig && !aconfig->UmengAppKey.empty(), "你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* aconfig) {
    return RefuseIf(aconfig && !(aconfig->GDTActionAppID.empty() && aconfig->GDTActionSecretKey.empty()),
                    "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* aconfig) {
    return RefuseIf(aconfig && !(aconfig->BDActionAppID.empty() && aconfig->BDActionAppName.empty()),
                    "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

BeaconAsset* BeaconAsset::GetConfig() {
    return KeepOnceFound(Loaded().beacon, ChannelAssetName("BeaconAsset"));
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* aconfig) {
    return RefuseIf(aconfig && !aconfig->AppKey.empty(), "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

std::string AntiAddictionAsset::getTapTapClientID() {
    const auto asset = LoadConfigAsset<AntiAddictionAsset>("AntiAddictionAsset");
    if (asset && !asset->taptapClientID.empty()) return asset->taptapClientID;
    V_SDK::Tools::ShowNativeAlert("Error", "没有在AntiAddictionAsset中配置TapTap ClinetID", "确定");
    return {};
}

std::optional<MiniGameType> MiniGameCfgAsset::GetType() {
    const MiniGameCfgAsset* asset = KeepOnceFound(Loaded().miniGame, "MiniGameCfgAsset");
    return asset ? std::optional(asset->type) : std::nullopt;
}

const MiniGameCfg* MiniGameCfgAsset::GetCfg() {
    if (!GetType()) return nullptr;
    const MiniGameCfgAsset& asset = *Loaded().miniGame;
    switch (asset.type) {
        case MiniGameType::Wx: return &asset.WxMiniCfg;
        case MiniGameType::QQ: return &asset.QQMiniCfg;
        case MiniGameType::Byte: return &asset.BytenMiniCfg;
        case MiniGameType::Vivo: return &asset.VivoMiniCfg;
        case MiniGameType::Oppo: return &asset.OppoMiniCfg;
    }
    return nullptr;
}

std::optional<std::string> PGSIDAsset::GetPGSID() {
    const auto asset = LoadConfigAsset<PGSIDAsset>("PGSIDAsset");
    if (!asset || asset->GooglePlayGameServerID.empty()) return std::nullopt;
    return asset->GooglePlayGameServerID;
}
