/*
 * Fetches text or a server's clock through the shared transport and hands the result to a
 * callback. Text is fetched by a routine that looks at the transfer once a frame until it is done
 * or the time limit has passed. The clock needs no routine, as the transfer's own completion
 * callback delivers it. Instance makes the component on first use, on a node that is kept across
 * scene loads.
 */
#include "core/http/http_request_manager.h"

#include <curl/curl.h>

#include "core/http/transport.h"
#include "core/scene/scene_objects.h"
#include "core/util/shield.h"
#include "engine/global.h"
#include "engine/time/routine.h"

namespace Hollowmere {
namespace {

using Velmora::Core::SendRequest;

constexpr float kTimeLimit = 10;

Engine::Routine RequestCoroutine(std::string url, HttpRequestManager::TextCallback finish, bool reportsErrors) {
    const auto transfer = SendRequest({.url = url});
    const double deadline = Engine::Time::Now() + kTimeLimit;
    while (!transfer->IsDone() && Engine::Time::Now() <= deadline) co_await Engine::Wait::NextFrame();

    const Engine::WebResponse& response = transfer->Response();
    // The loop also ends at the deadline, so IsDone decides again here: a transfer that finished
    // in the last frame still counts, an unfinished one becomes "OverTime!".
    const std::string error = transfer->IsDone() ? response.error : "OverTime!";
    if (!error.empty()) Engine::LogInfo("Request Server Failled : {} url:{}", error, Engine::UrlForLog(url));
    if (error.empty() || reportsErrors)
        LogFailureOf([&] { Engine::Run(finish, error.empty() ? response.body : error); });
}

}  // namespace

HttpRequestManager& HttpRequestManager::Instance() {
    auto& manager = Engine::Global<Engine::Ref<HttpRequestManager>>();
    if (!manager)
        manager =
            SceneObjects::KeepAcrossSceneLoads(Engine::Node::Create("HttpRequestManager"))->Add<HttpRequestManager>();
    return *manager.Get();
}

void HttpRequestManager::Request(std::string URL, TextCallback FinishCallBack, bool FailedDefaultInit) const {
    Engine::StartRoutine(this, RequestCoroutine(std::move(URL), std::move(FinishCallBack), FailedDefaultInit));
}

void HttpRequestManager::GetServerTime(std::string url, std::function<void(std::int64_t)> FinishCallBack) const {
    SendRequest({.method = "HEAD", .url = std::move(url), .timeout = kTimeLimit},
                [finish = std::move(FinishCallBack)](const Engine::WebResponse& response) {
                    // curl_getdate gives -1 for text it cannot parse, which is raised to 0, the
                    // value that tells the caller no time is known.
                    const std::int64_t time =
                        std::max<std::int64_t>(curl_getdate(response.Header("Date").c_str(), nullptr), 0);
                    if (time > 0) Engine::LogWarning("----RequestServerTime-----:{}", time);
                    LogFailureOf([&] { Engine::Run(finish, time); });
                });
}

}  // namespace Hollowmere
