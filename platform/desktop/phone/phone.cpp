#include "platform/desktop/phone/phone.h"

#include "platform/desktop/phone/plugins.h"
#include "services/publisher/plugin_classes.h"

namespace Desktop {
namespace {

namespace Bridge = Engine::Bridge;

constexpr const char* kLocalPlayer = "local-player";

/// A method that answers with a message, as the phone does once its work is done.
Method Reply(const char* node, const char* operation, const char* text) {
    return [=] { Bridge::SendToNode(node, operation, text); };
}

/// The store's review service has nothing to show here, and tells its listener that all went well.
void CompleteReviewStep(CallArgs args) {
    Engine::Run(args.Get<Bridge::Proxy>(0), "onComplete", std::vector<std::string>{"NoError", kLocalPlayer});
}

void InstallOutsideServices() {
    using namespace ReceiverNode;
    ProvideClass(PluginClass::kAppTools, {{"regLog", Accept()}});
    ProvideClass(PluginClass::kCrashReporter, {{"init", Accept()}});
    ProvideClass(PluginClass::kAnalytics, {{"init", Reply(kNativeCallBack, "onTalkingDataIntSuc", "")},
                                           {"onEvent", Accept()},
                                           {"getDeviceId", Answer("")},
                                           {"getOAID", Answer("")},
                                           {"setGlobalKV", Accept()},
                                           {"removeGlobalKV", Accept()}});
    ProvideClass(PluginClass::kInstallReferrer,
                 {{"Init", Reply(kNativeCallBack, "InstallReferrer", "utm_medium=organic")}});
    ProvideClass(PluginClass::kTapTap, {{"TapTapInit", Accept()},
                                        {"TapTapAnti", Reply(kTapTap, "AntiState", "500")},
                                        {"TapTapLogin", Reply(kTapTap, "NativeLoginCallBack", kLocalPlayer)},
                                        {"GetAccessToken", Accept()},
                                        {"GetCurrentProfile", Accept()},
                                        {"enterGame", Accept()},
                                        {"leaveGame", Accept()}});
    ProvideClass(PluginClass::kStoreReview,
                 {{"RequestReviewFlow", CompleteReviewStep}, {"LaunchReviewFlow", CompleteReviewStep}});
    ProvideClass(PluginClass::kGoogleLogin,
                 {{"Init", Accept()}, {"OnSignIn", Reply(kGoogleLogin, "NativeCallBack", kLocalPlayer)}});
}

}  // namespace

void ProvideClass(std::string_view className, std::map<std::string_view, Method> methods) {
    Bridge::Provide(className, [methods = std::move(methods)](std::string_view name, const Bridge::Args& args) {
        const auto method = methods.find(name);
        return method == methods.end() ? std::nullopt : std::optional(method->second(args));
    });
}

void InstallPhone(Engine::Action startAgain) {
    InstallPublisher();
    InstallDevicePlugin(std::move(startAgain));
    InstallBackups();
    InstallOutsideServices();
}

}  // namespace Desktop
