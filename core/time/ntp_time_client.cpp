#include <algorithm>
#include <span>
#include <thread>

#include "core/config/settings.h"
#include "core/sdk/delay_call_action.h"
#include "core/sdk/device_tools.h"
#include "core/time/server_time.h"
#include "core/time/time_sources.h"
#include "core/util/collections.h"
#include "engine/net/udp.h"
#include "engine/time/dispatcher.h"

namespace V_SDK::ServerNTPTimeClient {
namespace {

using namespace std::chrono_literals;

constexpr size_t kPacketSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

constexpr auto kAnswerTimeout = 4s;
constexpr auto kFirstRetryPause = 1s;
constexpr auto kLongestRetryPause = 5min;
constexpr auto kNextAddressPause = 100ms;

constexpr std::string_view kInternationalList[] = {"systemMaker1", "systemMaker2",  "search",     "cdn",
                                                   "social",       "pool",          "university", "chinaCloud1",
                                                   "chinaCloud2",  "nationalCentre"};
constexpr std::string_view kChineseList[] = {"chinaCloud1", "chinaCloud2",    "systemMaker1", "systemMaker2",
                                             "cdn",         "nationalCentre", "pool",         "university"};

struct Workers {
    std::vector<std::jthread> threads;
};

std::int64_t ReadBigEndian32(std::string_view bytes) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

/// The pause before each new round of a host that did not answer: twice the last, up to a ceiling, so that servers
/// that never answer are asked less and less often instead of every few seconds for the whole run.
class BackOff {
public:
    std::chrono::milliseconds Next() {
        const std::chrono::milliseconds pause = m_Pause;
        m_Pause = std::min<std::chrono::milliseconds>(m_Pause * 2, kLongestRetryPause);
        return pause;
    }

private:
    std::chrono::milliseconds m_Pause = kFirstRetryPause;
};

/// One host's worker.
struct RequestNtp {
    std::string ntpUrl;
    int port;
    Engine::Dispatcher mainThread;

    void operator()(const std::stop_token& stop) const {
        BackOff backOff;
        while (!stop.stop_requested()) {
            const std::vector<std::string> addresses = Engine::ResolveHost(ntpUrl, stop);
            if (!addresses.empty()) return GetNetworkTime(addresses, stop);
            Engine::SleepUnlessStopped(backOff.Next(), stop);
        }
    }

    /// Tries the addresses in turn; a round in which none answered is followed by a longer pause than the last.
    void GetNetworkTime(const std::vector<std::string>& addresses, const std::stop_token& stop) const {
        std::string request(kPacketSize, '\0');
        request.front() = kVersion3Client;
        BackOff backOff;
        for (size_t ipIndex = 0; !stop.stop_requested();) {
            const auto answer = Engine::ExchangeDatagram(addresses[ipIndex], port, request, kAnswerTimeout, stop);
            if (const auto time = ParseAnswer(answer.value_or(""))) {
                return mainThread.Post([host = ntpUrl, time] { ServerTimeUtil::AddTime(host, *time); });
            }
            ipIndex = (ipIndex + 1) % addresses.size();
            Engine::SleepUnlessStopped(ipIndex == 0 ? backOff.Next() : kNextAddressPause, stop);
        }
    }
};

Engine::Routine Launch(std::vector<std::string> hosts) {
    for (const std::string& host : hosts) {
        if (GetServerTime::IsGetServerTime()) break;
        Engine::Global<Workers>().threads.emplace_back(
            RequestNtp{host, Settings::Int("time.ntp.port"), Engine::Dispatcher::Main()});
        co_await PauseBetweenSources();
    }
}

}  // namespace

void GetTimeAsync() {
    using List = std::span<const std::string_view>;
    std::vector<std::string> hosts;
    for (const std::string_view name : Tools::IsChinese() ? List(kChineseList) : List(kInternationalList)) {
        if (std::string host = Settings::Text("time.ntp." + std::string(name)); !host.empty())
            hosts.push_back(std::move(host));
    }
    EngineExtensions::RandomSortList(hosts);
    DelayCallAction::StartCoroutine(Launch(std::move(hosts)));
}

void StopWorkers() {
    Engine::Global<Workers>().threads.clear();
}

std::optional<std::int64_t> ParseAnswer(std::string_view packet) {
    if (packet.size() < kPacketSize) return std::nullopt;
    std::int64_t seconds = ReadBigEndian32(packet.substr(kTransmitSecondsAt));
    const std::int64_t fraction = ReadBigEndian32(packet.substr(kTransmitFractionAt));
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The count wraps in 2036, so a small one belongs to the era after that.
    if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
    return ServerTimeUtil::RoundToSeconds((seconds - kSecondsFrom1900To1970) * 1000 + (fraction * 1000 >> 32));
}

}  // namespace V_SDK::ServerNTPTimeClient
