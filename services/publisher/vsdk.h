#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

/// The maker's facade, on the node "V_SDK": it starts the services, counts play time, passes the back key on, and
/// takes the device plugin's answers.
class VSDK : public Engine::Component {
public:
    using UnZipCallback = std::function<void(bool succeeded, const std::string& message)>;

    static void Describe(Engine::Type<VSDK>& type);
    /// Made on first use.
    static VSDK* Instance();

    static std::string ChannelName();
    static bool IsHardCore();
    /// Of the system's language: 1 for Chinese, 6 for Japanese, 2 for any other.
    static int GetNowLanguage();
    static bool CheckSupportASTC() { return true; }
    /// Starts the lookup of the trusted time, unless it has started.
    static void GetServerTime();
    /// Opens an http or https address; any other is refused.
    static void ShowWebView(const std::string& Url);
    /// With `StartNetWorkCheck` on and no network, tells the player so, once, and quits.
    static void CheckAndShowNetworkError();

    /// Only the first call counts.
    void Init();
    void ExitGame();
    void UnZip(const std::string& path, const std::string& destination, UnZipCallback onUnZipCallBack);
    void ShowWeb(const std::string& Url) const { ShowWebView(Url); }
    /// Always true on the channels that have no login.
    bool IsLogin() const;
    void SetIsLogin(bool isLogin) { _isLogin = isLogin; }
    /// No channel of this build logs in here, so the callback never runs.
    void Login(const std::function<void(bool)>& /*loginCallBack*/) {}

    void OnStart() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;

    bool IsSdkInit = false;
    bool StartNetWorkCheck = false;
    Engine::Action OnPrivacyCall;
    UnZipCallback OnUnZipCallBack;

private:
    Engine::Routine WatchNetwork();
    Engine::Routine CountPlayTime();

    // Messages from the device plugin.
    void AlertCallBack(const std::string& button);
    void PrivacyCall(const std::string&);
    void IdafCallBack(const std::string& id);
    void UnZipCallBack(const std::string& result);

    bool _isLogin = false;
    bool alertIsShow = false;
    bool m_WasBackDown = false;
};
