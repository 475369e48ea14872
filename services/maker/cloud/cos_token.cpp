#include "services/maker/cloud/cos_token.h"

#include "core/crypto/aes.h"
#include "core/http/http_client.h"
#include "core/io/json_util.h"
#include "core/sdk/log.h"
#include "core/sdk/time_tools.h"
#include "core/time/server_time.h"
#include "engine/base/log.h"
#include "services/maker/cloud/cos_tips.h"
#include "services/web_address.h"

namespace CosToken {
namespace {

using namespace Velmora::Core;
using Engine::LogInfo;

constexpr int kAttempts = 2;
constexpr int kTimeoutSeconds = 10;
constexpr const char* kConnecting = "正在连接…";

void Fail(const std::string& message, const Callback& onAction, const std::string& code = {}) {
    if (code.empty()) Log::w("CosToken", "tmpkey fail");
    LogInfo("换取临时密钥失败! error:{}{}", message, code);
    CosAnalytics::CosExc("CosPostToken", message);
    onAction(std::nullopt);
}

void OnReply(const HttpRet& ret, CosArgs args, const Callback& onAction) {
    const std::optional<CosArgs> reply = ret.isOk() ? JsonUtil::FromJson<CosArgs>(ret.text()) : std::nullopt;
    if (!reply) return Fail(ret.msg(), onAction);
    if (reply->err_code > 0) return Fail(ret.msg(), onAction, std::to_string(reply->err_code));

    args.secretid = reply->secretid;
    args.secretkey = reply->secretkey;
    args.expire_time = reply->expire_time;
    args.token = reply->token;
    args.otherStr = ret.text();
    args.NameObject();
    LogInfo("换取临时密钥成功!");
    onAction(args);
}

}  // namespace

void GetToken(const CosArgs& args, const std::string& cosBytesType, const Callback& onAction) {
    if (!args.CheckOwner()) return onAction(std::nullopt);
    CosTips::ShowLoading(kConnecting, args.showLoading);
    LogInfo("开始获取服务器时间");
    if (args.type == CosArgs::Type::User && V_SDK::GetServerTime::IsGetServerTime()) {
        return PostMsg(V_SDK::Tools::GetServerTime(), args, cosBytesType, onAction);
    }
    CosTime::GetTime(args.region, [=](std::int64_t time) {
        if (time > 0) return PostMsg(time, args, cosBytesType, onAction);
        LogInfo("服务器时间获取失败!");
        onAction(std::nullopt);
    });
}

void PostMsg(std::int64_t serverTime, const CosArgs& args, const std::string& cosBytesType, const Callback& onAction) {
    const std::string url = WithScheme(args.url.empty() ? Settings::Text("cloud.main.keyUrl") : args.url);
    if (url.empty()) return Fail("no key endpoint is set", onAction);
    std::string body;
    try {
        body = cosBytesType == "put" ? args.PutCosBytes(serverTime) : args.GetCosBytes(serverTime);
    } catch (const Velmora::Crypto::CipherError& error) {
        return Fail(error.what(), onAction);
    }
    CosTips::ShowLoading(kConnecting, args.showLoading);
    LogInfo("开始换取临时密钥");
    HttpClient::Post(
        url, std::move(body), [=](const HttpRet& ret) { OnReply(ret, args, onAction); }, {}, kAttempts,
        kTimeoutSeconds);
}

}  // namespace CosToken
