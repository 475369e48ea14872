#include "core/sdk/android_java_class_mgr.h"

#include "core/config/build_setting.h"
#include "engine/base/log.h"
#include "engine/global.h"

namespace {

namespace Bridge = Engine::Bridge;

constexpr std::string_view kPlugin = AndroidJavaClassMgr::kPluginClass;

Bridge::Value Activity() {
    return std::string(AndroidJavaClassMgr::kActivity);
}

Bridge::Value Call(std::string_view method, const Bridge::Args& args = {}, std::string_view className = kPlugin) {
    if (!Bridge::HasClass(className)) return {};
    std::optional<Bridge::Value> result = Bridge::Call(className, method, args);
    if (!result) Engine::LogError("The call {}.{} failed", className, method);
    return std::move(result).value_or(Bridge::Value{});
}

template <class T>
T As(const Bridge::Value& value, T fallback = {}) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

std::string CallForText(std::string_view method, const Bridge::Args& args = {}) {
    return As<std::string>(Call(method, args));
}

}  // namespace

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() {
    return Engine::Global<AndroidJavaClassMgr>();
}

Bridge::Value AndroidJavaClassMgr::GetCurrentActivity() const {
    return Bridge::HasClass(kPlugin) ? Activity() : Bridge::Value{};
}
Bridge::Value AndroidJavaClassMgr::GetCurApplication() const {
    return Call("getCurApplication");
}

std::string AndroidJavaClassMgr::GetPackageName() const {
    return As<std::string>(Call("getPackageName", {}, kActivityClass));
}
std::string AndroidJavaClassMgr::GetPackageName2() const {
    return CallForText("packageName", {Activity()});
}
std::string AndroidJavaClassMgr::GetAppVer() const {
    return CallForText("appVer", {Activity()});
}

std::string AndroidJavaClassMgr::GetAppVersionCode() const {
    const Bridge::Value answer = Call("versionCode", {Activity()});
    const auto* code = std::get_if<std::int64_t>(&answer);
    return code ? std::to_string(*code) : std::string();
}

std::int64_t AndroidJavaClassMgr::GetStartTime() const {
    if (!Bridge::HasClass(kPlugin)) return 0;
    const auto time = As<std::int64_t>(Call("getStartTime"));
    Engine::LogInfo("GetStartTime: {}", time);
    return time;
}

bool AndroidJavaClassMgr::IsDev() const {
    return Velmora::Core::BuildSetting::IsDB();
}

std::string AndroidJavaClassMgr::GetUUID() const {
    return CallForText("GetUUID");
}
std::string AndroidJavaClassMgr::GetIMEI() const {
    return CallForText("getIMEI");
}

std::string AndroidJavaClassMgr::GetAndroidID() const {
    return As<std::string>(Bridge::Call(kPlugin, "getAndroidID").value_or(Bridge::Value{}));
}

std::string AndroidJavaClassMgr::GetInternalPath() {
    if (_internalPath.empty()) _internalPath = CallForText("GetInternalPath", {Activity()});
    return _internalPath;
}

std::string AndroidJavaClassMgr::GetFreeSpace() const {
    return As<std::string>(Call("getInternalFreeSpace"), "100");
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) const {
    return !packageName.empty() && As<bool>(Call("isAppInstalled", {packageName}));
}

void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) const {
    Call("showProgressDialog", {title, msg});
}
void AndroidJavaClassMgr::HideLoading() const {
    Call("hideProgressDialog");
}

void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                                    const std::string& sTwoBtn) const {
    Call("ShowAlert", {Activity(), sTitle, sMsg, sOneBtn, sTwoBtn});
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                                      const std::string& sProtocol, const std::string& sBtnText) const {
    Call("ShowPrivacyDialog", {sTitle, sContent, sProtocol, sBtnText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& sUrl) const {
    Call("ShowWeb", {sUrl});
}
void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) const {
    Call("CopyTextToClipboard", {Activity(), str});
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() const {
    return As<bool>(Call("IsNotificationOpen", {Activity()}), true);
}
void AndroidJavaClassMgr::OpenNotification() const {
    Call("OpenNotificationSetting", {Activity()});
}
std::string AndroidJavaClassMgr::GetPermisions() const {
    return CallForText("getPermisions");
}
void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) const {
    Call("requestPermissions", {permissions});
}

void AndroidJavaClassMgr::InitSelfCrash() const {
    Call("InitSelfCrash");
}
void AndroidJavaClassMgr::TestCrash() const {
    Call("TestCrash");
}
void AndroidJavaClassMgr::ExitGame() const {
    Call("exitGame");
}
void AndroidJavaClassMgr::ReStart() const {
    Call("reStart");
}
