#include "core/time/server_time.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sdk/channel.h"
#include "core/sdk/delay_call_action.h"
#include "core/sdk/time_tools.h"
#include "core/time/time_sources.h"
#include "engine/prefs.h"
#include "engine/time/dispatcher.h"
#include "engine/time/uptime.h"

namespace V_SDK {
namespace {

constexpr int kHour = 3600;
constexpr std::int64_t kLastImplausibleTime = 1'000'000'000;
constexpr std::int64_t kAgreementSeconds = 100;

struct Answer {
    std::string source;
    std::int64_t time;
};

struct State {
    bool isInit = false;
    bool isAccepted = false;
    std::int64_t base = 0;
    int utcOffset = 0;
    std::vector<Answer> timeDic;
};

State& GetState() {
    return Engine::Global<State>();
}

int LoadUtcOffset() {
    const int stored = Engine::Prefs::GetInt(GetServerTime::kUtcOffsetKey);
    if (stored > 0) return stored;
    const int offset = Engine::GetHost().UtcOffset(Engine::UnixNow()) / kHour * kHour;
    Engine::Prefs::SetInt(GetServerTime::kUtcOffsetKey, offset);
    return offset;
}

Engine::Routine IEGetHttpTime() {
    // The network is looked for once a second, which asks for no frame in between.
    while (!GetServerTime::HaveNetWork()) co_await Engine::Wait::Seconds(1, Engine::Clock::Real);
    GetServerTime::GetHttpTime();
    GetServerTime::GetNtpTime();
}

}  // namespace

namespace GetServerTime {

void DataStandardTime() {
    State& state = GetState();
    if (std::exchange(state.isInit, true)) return;
    state.isAccepted = false;
    state.base = LocalTime() - SecondsSinceStartUp();
    state.utcOffset = LoadUtcOffset();
    if (!Tools::IsMiniGame()) StartCoroutineHttpTime();
}

std::int64_t NTPServerTime() {
    return GetState().base;
}

std::int64_t SecondsSinceStartUp() {
    return static_cast<std::int64_t>(Engine::Time::Uptime() + Engine::Time::kTolerance);
}

bool IsGetServerTime() {
    return GetState().isAccepted;
}
int UTC_Offset() {
    return GetState().utcOffset;
}
bool HaveNetWork() {
    return Engine::GetHost().IsNetworkReachable();
}
std::int64_t LocalTime() {
    return ServerTimeUtil::RoundToSeconds(Engine::GetHost().UnixMillis());
}

void StartCoroutineHttpTime() {
    DelayCallAction::StartCoroutine(IEGetHttpTime());
}
void GetHttpTime() {
    ServerHttpTimeClient::GetHttpTimeAsync();
}
void GetNtpTime() {
    ServerNTPTimeClient::GetTimeAsync();
}

bool SetGetTime(std::int64_t serverTime) {
    if (serverTime <= kLastImplausibleTime) {
        Engine::LogError("SetServerTime Erorr:{}", serverTime);
        return false;
    }
    if (IsGetServerTime()) return true;
    GetState().base = serverTime - SecondsSinceStartUp();
    SetServerTimeOk();
    Engine::Dispatcher::Main().Post([] { Tools::InstallDay(); });
    return true;
}

void SetServerTimeOk() {
    GetState().isAccepted = true;
    ServerNTPTimeClient::StopWorkers();
}

}  // namespace GetServerTime

namespace ServerTimeUtil {

void AddTime(const std::string& timeUrl, std::int64_t l_time) {
    std::vector<Answer>& answers = GetState().timeDic;
    if (GetServerTime::IsGetServerTime() || std::ranges::count(answers, timeUrl, &Answer::source) > 0) return;

    // Pairs of earlier answers have been tried already, so only those with the new one can agree.
    for (const Answer& earlier : answers) {
        if (std::abs(earlier.time - l_time) < kAgreementSeconds && GetServerTime::SetGetTime(earlier.time)) break;
    }
    answers.push_back({timeUrl, l_time});
}

std::int64_t RoundToSeconds(std::int64_t milliseconds) {
    return std::llrint(static_cast<double>(milliseconds) / 1000);
}

}  // namespace ServerTimeUtil
}  // namespace V_SDK
