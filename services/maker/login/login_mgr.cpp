#include "services/maker/login/login_mgr.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace Velmora::Login {

void LoginMgr::Register(LoginType type, const std::shared_ptr<IAppLogin>& login) {
    dicLogins.emplace(type, login);
    login->Init(
        Guard([this](bool isLoginSuc, const std::optional<LoginInfo>& info) { LoginCallBack(isLoginSuc, info); }));
}

void LoginMgr::Login(LoginType type, LoginCallback callback) {
    loginCallBack = std::move(callback);
    if (dicLogins.contains(type)) return dicLogins[type]->Login();
    LoginCallBack(false, std::nullopt);
    Engine::LogWarning("未发现登录类型:{}的桥接脚本", type == LoginType::None ? "None" : Engine::EnumName(type));
}

void LoginMgr::Logout(LoginType type) {
    if (dicLogins.contains(type)) dicLogins[type]->Logout();
}

}  // namespace Velmora::Login
