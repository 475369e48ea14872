#pragma once

#include <optional>
#include <string>

#include "core/http/http_ret.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace Velmora::Core {

/// With none, a request asks for and announces JSON; with an empty map it sends no headers.
using HttpHeaders = std::optional<Engine::WebHeaders>;

/// A request on a node of its own, which goes away once it has reported. One timer limits the whole job.
class HttpJob : public Engine::Component {
public:
    /// Ends the request without a callback.
    void CancleReq();

    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual Engine::Routine Run() = 0;
    virtual void OnTimeOut() = 0;
    /// Ends the job and calls back, swallowing what the callback throws.
    void Report(const HttpRet& ret);

    std::string url;
    HttpHeaders headers;
    HttpCallback callBack;
    int timeOut = 10;
    std::shared_ptr<Engine::WebTransfer> m_Transfer;

private:
    Engine::Routine ICheckTimeOut();

    bool m_HasEnded = false;
};

/// Checks the network, sends, and tries again after a failure that may pass, with growing pauses.
/// `retry` counts attempts, not repeats.
class HttpBase : public HttpJob {
public:
    void InitBase(std::string requestUrl, HttpCallback callback, HttpHeaders requestHeaders, int attempts, int seconds);

protected:
    /// The method and body of each attempt.
    virtual Engine::WebRequest BuildRequest() const = 0;

private:
    Engine::Routine Run() override;
    void OnTimeOut() override;
    void Send();
    void SendHttpSuccess();
    void SendHttpError(std::int64_t code, std::string error = {});

    int retry = 2;
    int nowReTry = 0;
};

class HttpGet : public HttpBase {
public:
    static HttpGet* Get(std::string url, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1,
                        int timeOut = 10);

private:
    Engine::WebRequest BuildRequest() const override { return {.method = "GET"}; }
};

class HttpHead : public HttpBase {
public:
    static HttpHead* Head(std::string url, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1,
                          int timeOut = 10);

private:
    Engine::WebRequest BuildRequest() const override { return {.method = "HEAD"}; }
};

class HttpPost_ByteData : public HttpBase {
public:
    static HttpPost_ByteData* Post(std::string url, std::string postData, HttpCallback callBack,
                                   HttpHeaders headers = {}, int retry = 1, int timeOut = 10);

private:
    Engine::WebRequest BuildRequest() const override { return {.method = "POST", .body = postData}; }

    std::string postData;
};

class HttpPost_WWWForm : public HttpBase {
public:
    static HttpPost_WWWForm* Post(std::string url, Engine::WebForm form, HttpCallback callBack,
                                  HttpHeaders headers = {}, int retry = 1, int timeOut = 10);

private:
    Engine::WebRequest BuildRequest() const override;

    Engine::WebForm postData;
};

class HttpPut_ByteData : public HttpBase {
public:
    static HttpPut_ByteData* Put(std::string url, std::string bodyData, HttpCallback callBack, HttpHeaders headers = {},
                                 int retry = 1, int timeOut = 10);

private:
    Engine::WebRequest BuildRequest() const override { return {.method = "PUT", .body = bodyData}; }

    std::string bodyData;
};

/// One POST that can name another host than the one it is sent to. Every 2xx status is reported as 200, and every
/// other outcome as `UnknownError`, `UnknownException` or the time-out.
class SystemNetHttp_Post : public HttpJob {
public:
    void Init(std::string requestUrl, std::string body, HttpHeaders requestHeaders, HttpCallback callback,
              std::string host, int retry, int seconds);

private:
    Engine::Routine Run() override;
    void OnTimeOut() override;
    void ReportOutcome(const Engine::WebResponse& response);
    void ReportException(const std::string& message);

    std::string postData;
    std::string Host;
};

}  // namespace Velmora::Core
