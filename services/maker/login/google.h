#pragma once

#include <functional>
#include <string>

#include "core/scene/mono_singleton.h"

/// Google sign-in, through the phone's plugin.
class GoogleAuthAdapter : public MonoSingleton<GoogleAuthAdapter> {
public:
    /// Gets an id derived from the account, or the empty text when nobody signed in.
    using Callback = std::function<void(const std::string& accountId)>;

    static constexpr MonoSingletonAttribute kPlacement{"V_SDK/GoogleAuthAdapter"};
    static void Describe(Engine::Type<GoogleAuthAdapter>& type);

    void Init(Callback authSucCall);
    void SignIn();

private:
    void NativeCallBack(const std::string& jsonStr);

    bool _init = false;
    Callback _authResultCall;
};

namespace Velmora::GooglePGS {

/// Where the Play Games plugin would be bound. This build has none, so no id ever comes.
struct PGSProxy {
    void Init(const std::function<void(const std::string&)>& /*onPlayerId*/) {}
};

/// The Play Games player id.
class PGS : public ::MonoSingleton<PGS> {
public:
    static constexpr ::MonoSingletonAttribute kPlacement{"V_SDK/PGS"};
    static void Describe(Engine::Type<PGS>& type);

    void Init();
    /// The first id stays.
    void NativeCall(const std::string& str);

    std::string playid;
};

}  // namespace Velmora::GooglePGS
