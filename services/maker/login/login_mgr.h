#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/mono_singleton.h"

namespace Velmora::Login {

enum class LoginType { None = -1, Guest = 1, WeChat, Apple, Google, Facebook };

struct LoginInfo {
    std::string LoginID;
    Login::LoginType LoginType = Login::LoginType::None;
};

using LoginCallback = std::function<void(bool isLoginSuc, const std::optional<LoginInfo>&)>;

/// One way to log in.
class IAppLogin {
public:
    virtual ~IAppLogin() = default;
    virtual void Init(LoginCallback authSucCall) = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
};

/// The ways to log in that a build offers.
class LoginMgr : public ::MonoSingleton<LoginMgr> {
public:
    /// The first adapter of a type stays, though each is initialised.
    void Register(LoginType type, const std::shared_ptr<IAppLogin>& login);
    void Login(LoginType type, LoginCallback callback);
    void Logout(LoginType type);
    void LoginCallBack(bool isLoginSuc, const std::optional<LoginInfo>& loginInfo) {
        Engine::Run(loginCallBack, isLoginSuc, loginInfo);
    }
    /// No adapter offers an id of its own.
    void GetUID(const std::function<void(const std::string&)>&) {}

private:
    std::map<LoginType, std::shared_ptr<IAppLogin>> dicLogins;
    LoginCallback loginCallBack;
};

}  // namespace Velmora::Login
