#include "services/publisher/quor/mini/http_request.h"

#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "core/http/transport.h"
#include "engine/base/strings.h"
#include "engine/time/routine.h"
#include "services/publisher/quor/mini/mini_config.h"
#include "services/web_address.h"

using namespace Engine;

namespace QuorSDK::HttpRequest {
namespace {

constexpr float kTimeoutSeconds = 5000;

void Send(WebRequest request, WebCallback callback) {
    if (request.url.empty()) return Run(callback, WebResponse{.error = "no host is set"});
    request.timeout = kTimeoutSeconds;
    if (!MiniSDKConfig::Get().token.empty()) request.headers["Authorization"] = MiniSDKConfig::Get().token;
    Velmora::Core::SendRequest(std::move(request), std::move(callback));
}

Routine Repeat(float time, int count, Action action) {
    while (count < 0 || count-- > 0) {
        co_await Wait::Seconds(time);
        Run(action);
    }
}

}  // namespace

std::string Endpoint::Url(std::string_view rest) const {
    return ServiceUrl(hostSetting, std::string(path).append(rest));
}

void HttpRequestGet(std::string url, WebCallback callback) {
    Send({.url = std::move(url)}, std::move(callback));
}

void HttpRequestPost(std::string url, const WebForm& form, WebCallback callback) {
    Send({"POST", std::move(url), {{"Content-Type", std::string(WebForm::kContentType)}}, form.Encode()},
         std::move(callback));
}

void DelayTime(float time, int count, Action action) {
    if (time == 0) return Run(action);
    StartRoutine(nullptr, Repeat(time, count, std::move(action)));
}

}  // namespace QuorSDK::HttpRequest

std::string QuorSDK::QuorSDKMD5::EncryptMD5_32(std::string_view text) {
    return ToUpper(Velmora::Crypto::ToHex(Velmora::Crypto::Md5(text)));
}
