#include "services/maker/real_name/authentication_client.h"

#include "core/crypto/aes.h"
#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "core/http/http_client.h"
#include "core/io/json_util.h"
#include "core/sdk/text_tools.h"
#include "core/sdk/time_tools.h"
#include "core/time/server_time.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "services/maker/overlay/widgets.h"
#include "services/maker/real_name/authentication_asset.h"
#include "services/maker/real_name/identity_number.h"
#include "services/web_address.h"

namespace Velmora::Authentication {
namespace {

using namespace Engine;
using namespace Core;

constexpr std::string_view kTestDeviceId = "hollowmere0test0device0000000001";

struct State {
    Credentials credentials;
    bool isTest = false;
};

struct Endpoint {
    std::string_view hostSetting, path, testPath;

    /// Empty when the host is not set.
    std::string Url(const std::string& testCode, const std::string& query = {}) const {
        if (testCode.empty() || !Global<State>().isTest) return ServiceUrl(hostSetting, std::string(path) + query);
        return ServiceUrl("realName.testHost", std::string(testPath) + UrlEscape(testCode) + query);
    }
};

constexpr Endpoint kCheck{"realName.checkHost", "/idcard/authentication/check", "/test/authentication/check/"};
constexpr Endpoint kQuery{"realName.queryHost", "/idcard/authentication/query", "/test/authentication/query/"};
constexpr Endpoint kReport{"realName.queryHost", "/behavior/collection/loginout", "/test/collection/loginout/"};

bool InitConfig() {
    const AuthenticationAsset* asset = AuthenticationAsset::GetConfig();
    if (!asset) return false;
    State& state = Global<State>();
    const auto& [appID, secretKey, bizId] = state.credentials;
    if (asset->isTest) {
        state = {{asset->appID_test, asset->secretKey_test, asset->bizId_test}, true};
        LogInfo("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
    } else if (appID.empty() || secretKey.empty() || bizId.empty()) {
        state.credentials = {asset->appID, asset->secretKey, asset->bizId};
    }
    return true;
}

/// `query` holds the parameters that are signed but travel in the address.
WebHeaders SignedHeaders(const WebHeaders& query, const std::string& body) {
    const Credentials& credentials = Global<State>().credentials;
    // The service wants milliseconds, and the trusted clock has none.
    WebHeaders headers{{"appId", credentials.appID},
                       {"bizId", credentials.bizId},
                       {"timestamps", fmt::format("{}123", V_SDK::Tools::GetNowTimeStamp())}};
    WebHeaders alphabetical = query;
    alphabetical.insert(headers.begin(), headers.end());
    std::string text = credentials.secretKey;
    for (const auto& [name, value] : alphabetical) text += name + value;
    headers["sign"] = Crypto::ToHex(Crypto::Sha256(text + body));
    headers["Content-Type"] = "application/json;charset=utf-8";
    return headers;
}

void Fail(const ResponseCallback& callAction) {
    Run(callAction, ResponseData{.errmsg = "实名认证接口 请求错误"});
}

HttpCallback AnswerTo(ResponseCallback callAction) {
    return [callAction](const HttpRet& reply) {
        reply.isOk() ? Run(callAction, GetResult(reply.text())) : Fail(callAction);
    };
}

void Post(const std::string& url, const Json& payload, ResponseCallback callAction) {
    if (url.empty()) return Fail(callAction);
    std::string body;
    try {
        body = Json{{"data", AesGcm::Encrypt(JsonUtil::ToJson(payload), Global<State>().credentials.secretKey)}}.dump();
    } catch (const std::runtime_error& error) {
        LogError("A real-name request cannot be enciphered: {}", error.what());
        return Fail(callAction);
    }
    HttpClient::Post(url, body, AnswerTo(std::move(callAction)), SignedHeaders({}, body));
}

/// Leaves `field` alone when the reply has nothing of its kind at that place.
template <class T>
void ReadIfPresent(const Json& reply, const char* pointer, T& field) try {
    const Json& value = reply.at(Json::json_pointer(pointer));
    if (value.is_number() || value.is_string()) JsonUtil::ReadValue(value, field);
} catch (const std::exception&) {
}

}  // namespace

void SetCredentials(Credentials credentials) {
    Global<State>().credentials = std::move(credentials);
}

void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, ResponseCallback callAction,
               const std::string& testCode) {
    if (name.empty() || CharCount(cardID) != IdentityNumber::kLength) {
        return Run(callAction, ResponseData{.errcode = ResponseData::kBadInput, .errmsg = "姓名或身份证号不正确"});
    }
    if (!InitConfig()) return Fail(callAction);
    PPLoading::Show("");
    Post(kCheck.Url(testCode), {{"name", name}, {"idNum", cardID}, {"ai", ai}}, std::move(callAction));
}

void QueryIdCard(const std::string& ai, ResponseCallback callAction, const std::string& testCode) {
    const std::string url = InitConfig() ? kQuery.Url(testCode, "?ai=" + UrlEscape(ai)) : "";
    if (url.empty()) return Fail(callAction);
    HttpClient::Get(url, AnswerTo(std::move(callAction)), SignedHeaders({{"ai", ai}}, {}));
}

void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode,
              ResponseCallback callAction) {
    if (!InitConfig()) return Fail(callAction);
    const bool isTest = Global<State>().isTest;
    Json entry{
        {"no", 1}, {"si", V_SDK::Tools::md5("velmora" + ai)}, {"bt", bt}, {"ot", V_SDK::GetServerTime::LocalTime()}};
    if (isTest) entry["di"] = kTestDeviceId;
    entry["ct"] = isTest ? 2 : 0;
    entry["pi"] = pi;
    Post(kReport.Url(testCode), {{"collections", Json::array({entry})}}, [callAction](const ResponseData& data) {
        LogInfo("The real-name report was answered with {}", data.errcode);
        Run(callAction, data);
    });
}

ResponseData GetResult(std::string_view ResponseStr) {
    ResponseData data{.errmsg = std::string(ResponseStr)};
    const Json reply = Engine::ParseOutsideJson(ResponseStr);
    ReadIfPresent(reply, "/errcode", data.errcode);
    if (data.errcode != 0) return data;
    ReadIfPresent(reply, "/data/result/status", data.status);
    ReadIfPresent(reply, "/data/result/pi", data.pi);
    return data;
}

}  // namespace Velmora::Authentication
