#pragma once

#include <string>

#include "core/scene/mono_singleton.h"
#include "engine/bridge.h"

/// TapTap's login, and its own real-name and minors' check, through the phone's plugin.
class TapTap : public Velmora::Core::MonoSingleton<TapTap> {
public:
    static constexpr Velmora::Core::MonoSingletonAttribute kPlacement{"V_SDK/TapTap"};

    static void Describe(Engine::Type<TapTap>& type);
    /// Made up on first use, and kept until the service asks for another.
    static std::string GetUserID();
    static void ResetUserID();

    /// Whether it started.
    bool TapTapInit(const std::string& taptapClientID);
    /// `endCall` runs when the service lets the player in.
    void TapTapAnti(Engine::Action endCall);
    void TapTapLogin() const { Call("TapTapLogin"); }
    void GetAccessToken() const { Call("GetAccessToken"); }
    void GetCurrentProfile() const { Call("GetCurrentProfile"); }

    void OnPause(bool paused) override { Call(paused ? "leaveGame" : "enterGame"); }

    bool isInit = false;

private:
    bool Start(const std::string& clientId);
    bool Call(std::string_view method, const Engine::Bridge::Args& args = {}) const;

    // Messages from the plugin.
    void AntiState(const std::string& str);
    void NativeLoginCallBack(const std::string& str);

    bool m_HasPlugin = false;
    Engine::Action antiEndCall;
};
