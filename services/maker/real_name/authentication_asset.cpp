#include "services/maker/real_name/authentication_asset.h"

#include "core/http/http_client.h"
#include "core/sdk/log.h"
#include "engine/global.h"
#include "engine/time/delay.h"
#include "services/maker/real_name/auth_data.h"
#include "services/maker/real_name/authentication_client.h"
#include "services/maker/real_name/authentication_flow.h"
#include "services/publisher/config/load_asset.h"
#include "services/web_address.h"

using namespace Engine;
using namespace Velmora::Core;

namespace {

constexpr float kRetrySeconds = 3;

struct DataItem {
    std::string name, appID, secretKey, bizId;
    JSON_FIELDS(name, appID, secretKey, bizId)
};

struct ServiceSettings {
    std::vector<DataItem> data;
    bool selfAntiAddiction = false;
    JSON_FIELDS(data, selfAntiAddiction)

    const DataItem* GetByName(std::string_view name) const {
        const auto found = std::ranges::find(data, name, &DataItem::name);
        return found == data.end() ? nullptr : &*found;
    }

    const DataItem* GetByTag(int gameTag) const {
        switch (gameTag) {
            case 3: return GetByName("hwmr");
            case 99: return GetByName("universal");
            case 1:
            case 2:
            case 4: return GetByName(fmt::format("title{}", gameTag));  // the maker's other games
            default: return data.empty() ? nullptr : &data.front();
        }
    }
};

struct State {
    std::optional<AuthenticationAsset> asset;
    bool isReqAuthenticationOk = false;
    bool isUseSelf = false;
};

void Apply(std::string_view reply) {
    State& state = Global<State>();
    state.isReqAuthenticationOk = true;
    const auto settings = JsonUtil::FromJson<ServiceSettings>(reply);
    if (!settings) return Log::w("The real-name service settings cannot be read");
    if (const DataItem* item = settings->GetByTag(state.asset->netCfg)) {
        Velmora::Authentication::SetCredentials({item->appID, item->secretKey, item->bizId});
    }
    state.isUseSelf = settings->selfAntiAddiction;
}

void Fetch(const std::string& url, bool isSecondTry) {
    HttpClient::Get(url, [url, isSecondTry](const HttpRet& reply) {
        if (reply.isOk()) return Apply(reply.text());
        if (!isSecondTry) return Fetch(url, true);
        Delay(nullptr, kRetrySeconds, AuthenticationAsset::OnAfterSceneLoadRuntimeMethod);
    });
}

}  // namespace

const AuthenticationAsset* AuthenticationAsset::GetConfig() {
    std::optional<AuthenticationAsset>& asset = Global<State>().asset;
    if (!asset) asset = LoadConfigAsset<AuthenticationAsset>("AuthenticationAsset");
    if (!asset) Log::w("未发现实名认证配置文件");
    return asset ? &*asset : nullptr;
}

void AuthenticationAsset::OnAfterSceneLoadRuntimeMethod() {
    const std::string url = ServiceUrl("maker.webHost", "/api/get_authentication_setting.php");
    if (AuthData::IsUseAuthUser() && !Authentication_Flow::isAuth() && GetConfig() && !url.empty())
        return Fetch(url, false);
    Global<State>().isReqAuthenticationOk = true;
}

bool AuthenticationAsset::isReqAuthenticationOk() {
    return Global<State>().isReqAuthenticationOk;
}
bool AuthenticationAsset::isUseSelf() {
    return Global<State>().isUseSelf;
}
