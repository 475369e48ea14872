#include "services/maker/login/tap_tap.h"

#include "core/sdk/channel.h"
#include "core/sdk/log.h"
#include "core/sdk/text_tools.h"
#include "engine/base/lists.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "services/maker/real_name/auth_data.h"
#include "services/publisher/plugin_classes.h"

using namespace Engine;
namespace Tools = V_SDK::Tools;

namespace {

constexpr std::string_view kUserIdKey = "tatap_UserID";

enum AntiResult { kPassed = 500, kAccountSwitched = 1001, kDismissed = 9002 };

}  // namespace

REGISTER_COMPONENT(TapTap);
void TapTap::Describe(Type<TapTap>& type) {
    type.Operation("AntiState", &TapTap::AntiState).Operation("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
}

std::string TapTap::GetUserID() {
    if (Prefs::GetString(kUserIdKey).empty()) Prefs::SetString(kUserIdKey, Tools::md5(Tools::RandomString(64, true)));
    return Prefs::GetString(kUserIdKey);
}

void TapTap::ResetUserID() {
    Prefs::SetString(kUserIdKey, "");
}

bool TapTap::TapTapInit(const std::string& taptapClientID) {
    return isInit = Start(taptapClientID);
}

bool TapTap::Start(const std::string& clientId) {
    using enum V_SDK::ChannelID;
    if (Has(std::array{HYKB, M4399, M233, Oppo, Vivo, HuaWei, Xiaomi}, Tools::Channel())) {
        LogInfo("渠道[{}]跳过TapTap初始化", Tools::ChannelName());
        return false;
    }
    m_HasPlugin = Bridge::HasClass(PluginClass::kTapTap);
    if (clientId.empty()) {
        Log::w("== TapTap ClientID is NULL");
        return false;
    }
    const bool hasStarted = Call("TapTapInit", {clientId});
    if (!hasStarted) Log::w("初始化TapTap失败 the plugin did not answer");
    return hasStarted;
}

bool TapTap::Call(std::string_view method, const Bridge::Args& args) const {
    return m_HasPlugin && Bridge::Call(PluginClass::kTapTap, method, args);
}

void TapTap::TapTapAnti(Action endCall) {
    antiEndCall = std::move(endCall);
    if (m_HasPlugin) Call("TapTapAnti", {GetUserID()});
}

void TapTap::AntiState(const std::string& str) {
    LogInfo("[NativeLog]{}", str);
    switch (Tools::Str2Int(str)) {
        case kPassed: Run(antiEndCall); return AuthData::SaveAuthentication();
        case kAccountSwitched: ResetUserID(); [[fallthrough]];
        case kDismissed: return TapTapAnti(antiEndCall);
    }
}

void TapTap::NativeLoginCallBack(const std::string& str) {
    // The text holds the player's token, and is not logged.
    if (str != "LoginCancel" && str != "LoginError") LogInfo("== TapTap Login Info:");
}
