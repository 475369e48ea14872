#pragma once

#include "core/http/http_requests.h"

/// The usual way to make a request. Unless told otherwise it has one attempt and 10 s.
namespace Velmora::Core::HttpClient {

void Get(std::string url, HttpCallback callBack, HttpHeaders headers = {});
void Get(std::string url, int timeout, HttpCallback callBack, HttpHeaders headers = {});
void Post(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers = {}, int retry = 2,
          int timeOut = 10);
void Post(std::string url, Engine::WebForm form, HttpCallback callBack, HttpHeaders headers = {});
void Put(std::string url, std::string bodyData, HttpCallback callBack, HttpHeaders headers = {});
void Head(std::string url, HttpCallback callBack, HttpHeaders headers = {});

}  // namespace Velmora::Core::HttpClient

/// The same requests, each giving its component so that it can be cancelled. Keep it in a `Ref`.
namespace Velmora::Core::HttpTools {

HttpBase* Get(std::string url, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1, int timeOut = 10);
HttpBase* Head(std::string url, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1, int timeOut = 10);
HttpBase* Post(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1,
               int timeOut = 10);
HttpBase* Post(std::string url, Engine::WebForm form, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1,
               int timeOut = 10);
HttpBase* Put(std::string url, std::string bodyData, HttpCallback callBack, HttpHeaders headers = {}, int retry = 1,
              int timeOut = 10);
/// Makes one attempt, whatever `retry` says.
SystemNetHttp_Post* PostNetHttp(std::string url, std::string postData, HttpCallback callBack, HttpHeaders headers = {},
                                std::string host = {}, int retry = 1, int timeOut = 10);

}  // namespace Velmora::Core::HttpTools
