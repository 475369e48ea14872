#include "services/publisher/config/config_asset.h"

#include <fmt/core.h>

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/platform.h"
#include "engine/assets/assets.h"

namespace Tools = V_SDK::Tools;

void AlertDeveloper(const std::string& message) {
    Tools::ShowNativeAlert("警告", message, "确定");
}

std::string ChannelAssetName(std::string_view asset) {
    const std::string platform = V_SDK::Platform::IsRuntimeAndroid() ? "Android" : Tools::GetPlatformName();
    return fmt::format("VSDK/{}/{}/{}", platform, Tools::ChannelName(), asset);
}

std::optional<std::string> ReadNetworkAsset(std::string_view assetName, std::string_view typeName) {
    const std::string channel = Tools::ChannelName();
    if (channel.empty() || channel == "IOS") {
        AlertDeveloper(channel.empty() ? fmt::format("未发现{}配置 对应的渠道名称", typeName)
                                       : "渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::Assets::ResourceText(ChannelAssetName(assetName));
    if (!text) text = Engine::Assets::ResourceText(assetName);
    if (!text) AlertDeveloper("没找到广告配置文件: Resources/" + ChannelAssetName(assetName));
    return text;
}
