#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge.h"

/// Calls the maker's device plugin by name. Where nothing answers for the plugin, each operation gives its default;
/// a call that fails gives the same and logs an error.
class AndroidJavaClassMgr {
public:
    static constexpr std::string_view kPluginClass = "com.velmora.sdk.AppUtils";
    static constexpr std::string_view kActivityClass = "android.app.Activity";
    /// Stands for the activity in the arguments of a call.
    static constexpr std::string_view kActivity = "currentActivity";

    static AndroidJavaClassMgr& Instance();

    /// Empty values where there is no plugin.
    Engine::Bridge::Value GetCurrentActivity() const;
    Engine::Bridge::Value GetCurApplication() const;
    /// The name under which the bridge reaches the plugin.
    std::string_view GetAppUtils() const { return kPluginClass; }

    std::string GetPackageName() const;
    std::string GetPackageName2() const;
    std::string GetAppVer() const;
    std::string GetAppVersionCode() const;
    std::int64_t GetStartTime() const;
    bool IsDev() const;

    std::string GetUUID() const;
    std::string GetIMEI() const;
    std::string GetAndroidID() const;
    std::string GetInternalPath();
    std::string GetFreeSpace() const;
    bool isAppInstalled(const std::string& packageName) const;

    void ShowLoading(const std::string& title, const std::string& msg) const;
    void HideLoading() const;
    /// The pressed button comes back to the facade as "1" or "2".
    void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                   const std::string& sTwoBtn) const;
    void ShowPrivacy(const std::string& sTitle, const std::string& sContent, const std::string& sProtocol,
                     const std::string& sBtnText) const;
    void ShowPrivacyWeb(const std::string& sUrl) const;
    void CopyTextToClipboard(const std::string& str) const;

    bool IsMessageNotificationServiceOpen() const;
    void OpenNotification() const;
    std::string GetPermisions() const;
    void RequestPermissions(const std::string& permissions) const;

    void InitSelfCrash() const;
    void TestCrash() const;
    void ExitGame() const;
    void ReStart() const;

private:
    std::string _internalPath;
};
