/*
 * Runs HTTP requests as components on nodes of their own. A factory makes the node and fills the
 * fields; OnStart then starts two routines, one that sends and waits and one that counts down the
 * time limit. Whichever finishes first ends the job and stops the other. HttpBase adds the network
 * check and the repeats and leaves method and body to BuildRequest, while SystemNetHttp_Post sends
 * once and sorts the answer itself. A success reported by HttpBase shares the transfer, so the
 * response stays readable after the node is gone.
 */
#include "core/http/http_requests.h"

#include "core/http/transport.h"
#include "core/util/shield.h"
#include "core/util/type_name.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host.h"
#include "engine/scene/node.h"

namespace Velmora::Core {
namespace {

using Engine::Routine;
using Engine::Wait;
using Engine::WebResult;

constexpr float kNoNetworkPause = 1;
constexpr float kPausePerAttempt = 2;
constexpr int kTransientStatuses[] = {HttpErrorType::RequestTimeout, HttpErrorType::InternalServerError,
                                      HttpErrorType::BadGateway, HttpErrorType::ServiceUnavailable,
                                      HttpErrorType::GatewayTimeout};

// Decides whether HttpBase::Run may try again: status 503 or a lost connection allows it, 404 does
// not. A transfer that ran into its own time limit is final as well, because that limit is as long
// as the one for the whole job.
bool IsTransient(const Engine::WebResponse& response) {
    if (response.result == WebResult::StatusError) return Engine::Has(kTransientStatuses, response.status);
    return response.result == WebResult::ConnectionError && response.error != Engine::WebError::kTimeout;
}

/// Header names are the same in any case.
void SetHeader(Engine::WebHeaders& headers, const std::string& name, const std::string& value) {
    // Drops every spelling of the name first, so that setting "content-type" over "Content-Type"
    // leaves one entry, spelled the new way.
    std::erase_if(headers, [&](const auto& header) { return Engine::ToLower(header.first) == Engine::ToLower(name); });
    headers[name] = value;
}

template <class T>
T* Create(std::string url, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    // The fields are filled only after Add, so OnStart has to come later than this, and later than
    // the factories below that set a body once Create has returned.
    T* request = Engine::Node::Create(ShortTypeName(typeid(T)))->Add<T>();
    request->InitBase(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
    return request;
}

}  // namespace

void HttpJob::OnStart() {
    // A job cancelled before its start must not send anything.
    if (m_HasEnded) return;
    Engine::StartRoutine(this, Run());
    Engine::StartRoutine(this, ICheckTimeOut());
}

void HttpJob::OnDestroy() {
    // Null when the job ended before sending, for example during the pause without a network.
    if (m_Transfer) std::exchange(m_Transfer, nullptr)->Abort();
    callBack = nullptr;
}

void HttpJob::CancleReq() {
    m_HasEnded = true;
    Engine::StopRoutines(this);
    Engine::Destroy(GetNode());
}

Routine HttpJob::ICheckTimeOut() {
    // One countdown covers all attempts and the pauses between them: with timeOut 10 and three
    // attempts, pauses of 2 s and 4 s leave 4 s for the answers.
    co_await Wait::Seconds(static_cast<float>(timeOut));
    OnTimeOut();
}

void HttpJob::Report(const HttpRet& ret) {
    if (m_HasEnded) return;
    // Ending the job first sets m_HasEnded, so nothing the callback does can lead to a second
    // report. callBack is read after Destroy was asked for, so this relies on OnDestroy, which
    // clears it, running later.
    CancleReq();
    IgnoreFailureOf([&] { Engine::Run(callBack, ret); });
}

void HttpBase::InitBase(std::string requestUrl, HttpCallback callback, HttpHeaders requestHeaders, int attempts,
                        int seconds) {
    url = std::move(requestUrl);
    callBack = std::move(callback);
    headers = std::move(requestHeaders);
    // At least one attempt, because Run reads m_Transfer after its loop and it would still be null
    // if Send had never run.
    retry = std::max(attempts, 1);
    timeOut = seconds;
}

Routine HttpBase::Run() {
    if (!Engine::GetHost().IsNetworkReachable()) {
        co_await Wait::Seconds(kNoNetworkPause);
        co_return SendHttpError(HttpErrorType::No_Network);
    }

    // Looks up m_Transfer at each check, so the same Wait serves every attempt although Send
    // replaces the transfer.
    const Wait answer = Wait::Until([this] { return m_Transfer->IsDone(); });
    for (int attempt = 1; attempt <= retry; ++attempt) {
        Send();
        co_await answer;
        if (!IsTransient(m_Transfer->Response())) break;
        // Counts failures that may pass, the last attempt's included. With three attempts, answers
        // of 503, 503 and 200 give a reTryCount of 2, and three times 503 gives 3.
        ++nowReTry;
        const Wait pause =
            attempt < retry ? Wait::Seconds(kPausePerAttempt * static_cast<float>(attempt)) : Wait::NextFrame();
        co_await pause;
    }

    const Engine::WebResponse& response = m_Transfer->Response();
    response.Succeeded() ? SendHttpSuccess() : SendHttpError(response.status, response.error);
}

void HttpBase::Send() {
    if (!headers)
        headers =
            Engine::WebHeaders{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}};
    // Built anew for each attempt, since the former request was moved into SendRequest.
    Engine::WebRequest request = BuildRequest();
    request.url = url;
    request.timeout = static_cast<float>(timeOut);
    // Set last, so the headers of the job replace those of the same name from BuildRequest.
    for (const auto& [name, value] : *headers) SetHeader(request.headers, name, value);
    m_Transfer = SendRequest(std::move(request));
}

void HttpBase::OnTimeOut() {
    SendHttpError(HttpErrorType::RequestTimeout);
}

void HttpBase::SendHttpSuccess() {
    HttpRet ret(url, m_Transfer);
    ret.reTryCount = nowReTry;
    Report(ret);
}

void HttpBase::SendHttpError(std::int64_t code, std::string error) {
    HttpRet ret(url, code, std::move(error));
    ret.reTryCount = nowReTry;
    // Queries carry gift codes and identity digests.
    Engine::LogWarning("Request to {} failed with {}: {}", Engine::UrlForLog(url), code, ret.msg());
    Report(ret);
}

HttpGet* HttpGet::Get(std::string url, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    return Create<HttpGet>(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

HttpHead* HttpHead::Head(std::string url, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    return Create<HttpHead>(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

HttpPost_ByteData* HttpPost_ByteData::Post(std::string url, std::string postData, HttpCallback callBack,
                                           HttpHeaders headers, int retry, int timeOut) {
    auto* request = Create<HttpPost_ByteData>(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
    request->postData = std::move(postData);
    return request;
}

HttpPost_WWWForm* HttpPost_WWWForm::Post(std::string url, Engine::WebForm form, HttpCallback callBack,
                                         HttpHeaders headers, int retry, int timeOut) {
    auto* request = Create<HttpPost_WWWForm>(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
    request->postData = std::move(form);
    return request;
}

Engine::WebRequest HttpPost_WWWForm::BuildRequest() const {
    return {.method = "POST",
            .headers = {{"Content-Type", std::string(Engine::WebForm::kContentType)}},
            .body = postData.Encode()};
}

HttpPut_ByteData* HttpPut_ByteData::Put(std::string url, std::string bodyData, HttpCallback callBack,
                                        HttpHeaders headers, int retry, int timeOut) {
    auto* request = Create<HttpPut_ByteData>(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
    request->bodyData = std::move(bodyData);
    return request;
}

void SystemNetHttp_Post::Init(std::string requestUrl, std::string body, HttpHeaders requestHeaders,
                              HttpCallback callback, std::string host, int /*retry*/, int seconds) {
    url = std::move(requestUrl);
    postData = std::move(body);
    headers = std::move(requestHeaders);
    callBack = std::move(callback);
    Host = std::move(host);
    timeOut = seconds;
}

Routine SystemNetHttp_Post::Run() {
    Engine::LogInfo("开启请求");
    // Unset headers stay empty here, without the JSON defaults of HttpBase::Send. No timeout is
    // put into the request; timeOut works through ICheckTimeOut.
    Engine::WebRequest request{
        .method = "POST", .url = url, .headers = headers.value_or(Engine::WebHeaders{}), .body = postData};
    if (!Host.empty()) SetHeader(request.headers, "Host", Host);
    Engine::LogInfo("发送请求");
    m_Transfer = SendRequest(std::move(request));

    const Wait answer = Wait::Until([this] { return m_Transfer->IsDone(); });
    co_await answer;
    ReportOutcome(m_Transfer->Response());
}

void SystemNetHttp_Post::OnTimeOut() {
    Report(HttpRet(url, HttpErrorType::RequestTimeout));
}

void SystemNetHttp_Post::ReportOutcome(const Engine::WebResponse& response) {
    if (response.result == WebResult::ProcessingError) return ReportException(response.error);
    if (response.status != 0) Engine::LogInfo("等待结果");
    // Whole division leaves the class of the status: 204 gives 2 and passes, while 302 gives 3 and
    // a missing answer gives 0, and both are failures.
    if (response.status / 100 != 2) {
        const std::string message =
            response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error;
        Engine::LogInfo("HTTP 请求失败: {}", message);
        return Report(HttpRet(url, HttpErrorType::UnknownError, message));
    }

    try {
        // Runs before the job is ended, unlike in Report, so that an exception from the callback
        // can still go to ReportException, which calls it again with UnknownException.
        Engine::Run(callBack, HttpRet(url, response.body));
        CancleReq();
    } catch (const std::exception& error) {
        ReportException(error.what());
    }
}

void SystemNetHttp_Post::ReportException(const std::string& message) {
    Engine::LogInfo("请求失败: {}", message);
    Report(HttpRet(url, HttpErrorType::UnknownException, message));
}

}  // namespace Velmora::Core
