#include "services/publisher/native_callback.h"

#include "core/sdk/event_center.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "engine/time/dispatcher.h"
#include "services/publisher/analytics/install_referrer.h"
#include "services/publisher/analytics/talking_data.h"
#include "services/publisher/plugin_classes.h"
#include "services/publisher/service_node.h"

using namespace Engine;
using V_SDK::EventCenterName;
using V_SDK::EventCenter::SendEvent;

namespace {

void AndroidLog(std::string_view method, const std::vector<std::string>& args) {
    if (method == "ShowLog" && !args.empty()) LogInfo("[NativeLog]{}", args.front());
}

}  // namespace

REGISTER_COMPONENT(NativeCallBack);
void NativeCallBack::Describe(Type<NativeCallBack>& type) {
    type.Operation("InterstitialClose", &NativeCallBack::InterstitialClose)
        .Operation("RewardClose", &NativeCallBack::RewardClose)
        .Operation("RewardCallBack", &NativeCallBack::RewardCallBack)
        .Operation("InitCallBack", &NativeCallBack::InitCallBack)
        .Operation("AdLog", &NativeCallBack::AdLog)
        .Operation("UidCallBack", &NativeCallBack::UidCallBack)
        .Operation("InstallReferrer", &NativeCallBack::InstallReferrer)
        .Operation("onTalkingDataIntSuc", &NativeCallBack::onTalkingDataIntSuc);
}

void NativeCallBack::Create() {
    ServiceOnNode<NativeCallBack>(fmt::format("{}/{}", ReceiverNode::kFacade, ReceiverNode::kNativeCallBack));
    Bridge::Call(PluginClass::kAppTools, "regLog", {Bridge::Proxy(AndroidLog)});
}

void NativeCallBack::InterstitialClose(const std::string&) {
    SendEvent(EventCenterName::InterstitialClose);
}
void NativeCallBack::RewardClose(const std::string&) {
    SendEvent(EventCenterName::RewardClose);
}
void NativeCallBack::RewardCallBack(const std::string&) {
    SendEvent(EventCenterName::RewardComplete);
}
void NativeCallBack::InitCallBack(const std::string& text) {
    LogInfo("===InitCallBack:{}", text);
}
void NativeCallBack::AdLog(const std::string& text) {
    LogInfo("[NativeLog]{}", text);
}

void NativeCallBack::UidCallBack(const std::string& uid) {
    LogInfo("[UidCallBack]{}", uid);
    Prefs::SetString("ThirdUID", uid);
    SendEvent(EventCenterName::UserInfo, uid);
}

void NativeCallBack::InstallReferrer(const std::string& referrer) {
    LogInfo("=== [NativeCallBack] [InstallReferrer]{}", referrer);
    Dispatcher::Main().Post([referrer] { GooglePlayInstallReferrer::Parse(referrer); });
}

void NativeCallBack::onTalkingDataIntSuc(const std::string&) {
    LogInfo("=== [NativeCallBack] onTalkingDataIntSuc");
    TalkingDataGA::onInitSuc();
}
