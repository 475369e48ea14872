/*
 * Starts HTTP requests by handing address, body, headers and callback on to the request classes,
 * whose factories put one component on a new node and return without waiting for an answer.
 * Nothing is sent here: that begins in the component's OnStart. The first namespace drops the
 * returned component, which leaves the callback as the one way back to the caller. The second
 * returns it, so that the caller can also end the request early with CancleReq.
 */
#include "core/http/http_client.h"

#include "engine/scene/node.h"

namespace Velmora::Core::HttpClient {

void Get(std::string url, HttpCallback callBack, HttpHeaders headers) {
    HttpGet::Get(std::move(url), std::move(callBack), std::move(headers));
}

void Get(std::string url, int timeout, HttpCallback callBack, HttpHeaders headers) {
    // HttpGet::Get takes the attempts before the seconds, so the single attempt is spelled out to
    // reach the timeout: a timeout of 5 gives one attempt within 5 s.
    HttpGet::Get(std::move(url), std::move(callBack), std::move(headers), 1, timeout);
}

void Post(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    // Both limits are passed on because the declared defaults differ: a call here without them
    // allows 2 attempts, where HttpPost_ByteData::Post by itself would allow 1.
    HttpPost_ByteData::Post(std::move(url), std::move(postData), std::move(callBack), std::move(headers), retry,
                            timeOut);
}

void Post(std::string url, Engine::WebForm form, HttpCallback callBack, HttpHeaders headers) {
    HttpPost_WWWForm::Post(std::move(url), std::move(form), std::move(callBack), std::move(headers));
}

void Put(std::string url, std::string bodyData, HttpCallback callBack, HttpHeaders headers) {
    HttpPut_ByteData::Put(std::move(url), std::move(bodyData), std::move(callBack), std::move(headers));
}

void Head(std::string url, HttpCallback callBack, HttpHeaders headers) {
    HttpHead::Head(std::move(url), std::move(callBack), std::move(headers));
}

}  // namespace Velmora::Core::HttpClient

namespace Velmora::Core::HttpTools {

HttpBase* Get(std::string url, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    return HttpGet::Get(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

HttpBase* Head(std::string url, HttpCallback callBack, HttpHeaders headers, int retry, int timeOut) {
    return HttpHead::Head(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

HttpBase* Post(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers, int retry,
               int timeOut) {
    return HttpPost_ByteData::Post(std::move(url), std::move(postData), std::move(callBack), std::move(headers), retry,
                                   timeOut);
}

HttpBase* Post(std::string url, Engine::WebForm form, HttpCallback callBack, HttpHeaders headers, int retry,
               int timeOut) {
    return HttpPost_WWWForm::Post(std::move(url), std::move(form), std::move(callBack), std::move(headers), retry,
                                  timeOut);
}

HttpBase* Put(std::string url, std::string bodyData, HttpCallback callBack, HttpHeaders headers, int retry,
              int timeOut) {
    return HttpPut_ByteData::Put(std::move(url), std::move(bodyData), std::move(callBack), std::move(headers), retry,
                                 timeOut);
}

SystemNetHttp_Post* PostNetHttp(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers,
                                std::string host, int retry, int timeOut) {
    auto* request = Engine::Node::Create("SystemNetHttp_Post")->Add<SystemNetHttp_Post>();
    // Init takes the headers before the callback, the other way round from InitBase. It has to
    // come before OnStart, whose routine sends these fields.
    request->Init(std::move(url), std::move(postData), std::move(headers), std::move(callBack), std::move(host), retry,
                  timeOut);
    return request;
}

}  // namespace Velmora::Core::HttpTools
