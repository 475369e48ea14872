#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/time/dispatcher.h"

namespace Engine {

/// Runs all web transfers on one background thread, which starts with the first request and stops at once when the
/// client is destroyed. Use it through `SendWebRequest`.
class WebClient {
public:
    WebClient();
    ~WebClient();

    std::shared_ptr<WebTransfer> Send(WebRequest request, WebCallback done);
    void SetConnectionLimitPerHost(int limit) { m_ConnectionLimit = limit; }
    int InFlight() const { return m_InFlight; }
    /// Makes the thread look at its transfers now.
    void Wake();

private:
    class Job;

    void Run(const std::stop_token& stop);
    void HandBack(std::shared_ptr<WebTransfer> transfer, WebResponse response);

    Dispatcher m_Dispatcher;
    void* m_Multi = nullptr;
    std::atomic<int> m_InFlight = 0;
    std::atomic<int> m_ConnectionLimit = 0;

    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Job>> m_Queued;
    std::jthread m_Thread;
};

}  // namespace Engine
