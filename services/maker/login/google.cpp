#include "services/maker/login/google.h"

#include "core/sdk/log.h"
#include "core/sdk/text_tools.h"
#include "core/sdk/user_data.h"
#include "engine/bridge.h"
#include "engine/scene/type.h"
#include "services/publisher/plugin_classes.h"

using namespace Engine;

REGISTER_COMPONENT(GoogleAuthAdapter);
void GoogleAuthAdapter::Describe(Type<GoogleAuthAdapter>& type) {
    type.Operation("NativeCallBack", &GoogleAuthAdapter::NativeCallBack);
}

void GoogleAuthAdapter::Init(Callback authSucCall) {
    _authResultCall = std::move(authSucCall);
    LogInfo("==GoogleAuthAdapter Init");
    Bridge::Call(PluginClass::kGoogleLogin, "Init");
    _init = true;
}

void GoogleAuthAdapter::SignIn() {
    if (!_init) return Log::e("GoogleAuthAdapter", "还未初始化");
    Bridge::Call(PluginClass::kGoogleLogin, "OnSignIn");
}

void GoogleAuthAdapter::NativeCallBack(const std::string& jsonStr) {
    Run(_authResultCall, jsonStr.empty() ? "" : "gp_" + V_SDK::Tools::md5(jsonStr));
}

namespace Velmora::GooglePGS {

constexpr float kStartDelay = 2;

REGISTER_COMPONENT(PGS);
void PGS::Describe(Type<PGS>& type) {
    type.Operation("NativeCall", &PGS::NativeCall);
}

void PGS::Init() {
    Delay(kStartDelay, [this] { PGSProxy().Init(Guard([this](const std::string& id) { NativeCall(id); })); });
}

void PGS::NativeCall(const std::string& str) {
    if (!playid.empty()) return;
    playid = str;
    Core::UserData::GetData().SetPGSID(str);
}

}  // namespace Velmora::GooglePGS
