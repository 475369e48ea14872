#include "core/sdk/channel.h"

#include <algorithm>
#include <string_view>

#include "core/config/build_setting.h"
#include "core/config/settings.h"
#include "core/sdk/android_java_class_mgr.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"

namespace V_SDK {
namespace {

using enum ChannelID;

constexpr std::pair<ChannelID, std::string_view> kNames[] = {
    {None, "None"},
    {Oppo, "Oppo"},
    {Vivo, "Vivo"},
    {HuaWei, "HuaWei"},
    {Xiaomi, "Xiaomi"},
    {TX, "TX"},
    {UC, "UC"},
    {MZ, "MZ"},
    {M4399, "M4399"},
    {Samsung, "Samsung"},
    {Baidu, "Baidu"},
    {Nubia, "Nubia"},
    {Qihoo360, "Qihoo360"},
    {YYH, "YYH"},
    {TapTap, "TapTap"},
    {HYKB, "HYKB"},
    {YLH, "YLH"},
    {M233, "M233"},
    {IOS_EN, "IOS_EN"},
    {IOS_CN, "IOS_CN"},
    {GooglePlay, "GooglePlay"},
    {KWZ, "KWZ"},
    {Bytedance_Ad, "Bytedance_Ad"},
    {Honor, "Honor"},
    {HuaWeiMini, "HuaWeiMini"},
    {ByteMini, "ByteMini"},
    {WxMini, "WxMini"},
    {QQMini, "QQMini"},
    {VivoMini, "VivoMini"},
    {OppoMini, "OppoMini"},
    {Other, "Other"},
    {WhiteFree, "WhiteFree"},
    {YueYu, "YueYu"},
};

/// The first token found anywhere in the package name wins, so ".mi" also claims ".mission".
constexpr std::pair<std::string_view, ChannelID> kPackageTokens[] = {
    {".nearme.gamecenter", Oppo},
    {".vivo", Vivo},
    {".huawei", HuaWei},
    {".mi", Xiaomi},
    {".tx", TX},
    {".uc", UC},
    {".mz", MZ},
    {".m4399", M4399},
    {".m3839", HYKB},
    {".samsung", Samsung},
    {".baidu", Baidu},
    {".nubia", Nubia},
    {".qihoo", Qihoo360},
    {".yyh", YYH},
    {".ylh", YLH},
    {".meta", M233},
    {".honor", Honor},
    {".aibei", TapTap},
    {".tt", TapTap},
    {".quick", TapTap},
    {".ggplay", GooglePlay},
    {".gpglobal", GooglePlay},
};

struct ChannelCache {
    ChannelID channelID = None;
};

ChannelID Parse(const std::string& name) {
    for (const auto& [channel, text] : kNames) {
        if (text == name) return channel;
    }
    return static_cast<ChannelID>(Engine::ParseInt(name).value_or(0));
}

ChannelID ChannelOfPackage() {
    const std::string package = Engine::ToLower(AndroidJavaClassMgr::Instance().GetPackageName());
    const auto contains = [&](std::string_view token) { return package.find(token) != std::string::npos; };
    for (const auto& [token, channel] : kPackageTokens) {
        if (contains(token)) return channel;
    }
    if (package == "taptap") return TapTap;
    if (package == "&ios&") return IOS_CN;
    const std::string suffix = Engine::ToLower(Settings::Text("app.googlePlayPackageSuffix"));
    return package == "googleplay" || (!suffix.empty() && contains(suffix)) ? GooglePlay : Other;
}

bool ChannelIsOneOf(std::initializer_list<ChannelID> channels) {
    return std::ranges::find(channels, Tools::Channel()) != channels.end();
}

}  // namespace

std::string ToString(ChannelID channel) {
    for (const auto& [member, name] : kNames) {
        if (member == channel) return std::string(name);
    }
    return std::to_string(static_cast<int>(channel));
}

namespace Tools {

ChannelID Channel() {
    ChannelID& cached = Engine::Global<ChannelCache>().channelID;
    if (cached != None) return cached;

    const std::string name = Velmora::Core::BuildSetting::ChannelName();
    if (name.empty()) return Other;
    const ChannelID named = Parse(name);
    cached = named == None || named == Other ? ChannelOfPackage() : named;
    return cached;
}

std::string ChannelName() {
    return ToString(Channel());
}

void SetChannelID(ChannelID ID) {
    Engine::Global<ChannelCache>().channelID = ID;
    Engine::LogInfo("-------Set渠道ID:{}", static_cast<int>(ID));
}

ChannelID GetChannel() {
    return ChannelIsOneOf({GooglePlay, TapTap}) ? Channel() : ChannelOfPackage();
}

std::string GetKWZChannel() {
    return ToString(GetChannel());
}

bool IsHardCore() {
    return ChannelIsOneOf({Honor, Oppo, Vivo, HuaWei, Xiaomi, ByteMini, WxMini, VivoMini, QQMini, HuaWeiMini, KWZ});
}

bool IsMiniGame() {
    return ChannelIsOneOf({ByteMini, WxMini, VivoMini, QQMini, OppoMini, HuaWeiMini});
}
bool IsGooglePlayOrIOS() {
    return ChannelIsOneOf({IOS_EN, GooglePlay, IOS_CN});
}
bool IsShowLuckyBtn() {
    return !ChannelIsOneOf({HuaWei, Xiaomi});
}

}  // namespace Tools
}  // namespace V_SDK
