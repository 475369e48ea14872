#include "core/http/http_client.h"
#include "core/io/json_util.h"
#include "core/sdk/log.h"
#include "engine/base/action.h"
#include "engine/base/strings.h"
#include "engine/time/time.h"
#include "services/maker/cloud/cos_tips.h"
#include "services/maker/cloud/cos_token.h"
#include "services/web_address.h"

namespace CosTime {
namespace {

using namespace Engine;
using namespace Velmora::Core;

/// An answer that took this long is too old to build a credential on.
constexpr double kStaleSeconds = 10;
constexpr size_t kSecondsDigits = 10;

int ReadDigits(const std::string& text) {
    return text.size() < kSecondsDigits ? 0 : ParseInt(text.substr(0, kSecondsDigits)).value_or(0);
}

int ReadJson(const std::string& text) {
    const std::optional<Json> reply = JsonUtil::Parse(text);
    if (!reply || !reply->contains("time")) return 0;
    const Json& time = reply->at("time");
    if (time.is_structured()) return 0;
    return ReadDigits(time.is_string() ? time.get<std::string>() : time.dump());
}

struct Source {
    std::string url;
    int (*read)(const std::string& text);
};

std::vector<Source> SourcesOf(const std::string& region) {
    std::vector<Source> sources;
    if (region == CosConst::kHongKongRegion) {
        sources = {{ServiceUrl("time.http.storeLog", "/play/log/timestamp"), ReadDigits},
                   {ServiceUrl("time.http.makerInternational", "/time_json.php"), ReadJson}};
    } else {
        sources = {{ServiceUrl("time.http.makerChina", "/time_json.php"), ReadJson}};
    }
    std::erase_if(sources, [](const Source& source) { return source.url.empty(); });
    return sources;
}

class Lookup : public std::enable_shared_from_this<Lookup> {
public:
    Lookup(std::vector<Source> sources, std::function<void(std::int64_t)> callback)
        : m_Sources(std::move(sources)), m_Callback(std::move(callback)) {}

    void Ask() {
        m_AskedAt = Time::Now(Clock::Real);
        m_Outstanding += m_Sources.size();
        for (const Source& source : m_Sources) {
            HttpClient::Get(source.url, [self = shared_from_this(), read = source.read](const HttpRet& ret) {
                self->OnAnswer(ret, ret.isOk() ? read(ret.text()) : 0);
            });
        }
    }

private:
    void OnAnswer(const HttpRet& ret, int time) {
        --m_Outstanding;
        if (!m_Callback) return;
        if (time > 0) {
            if (Time::Now(Clock::Real) - m_AskedAt >= kStaleSeconds && --reTryCount > 0) return Ask();
        } else {
            if (m_Outstanding > 0) return;
            Log::e("CosTimeError", ret.url + " get time fail");
            CosAnalytics::CosExc("CosTimeError", ret.msg());
        }
        RunOnce(m_Callback, time);
    }

    std::vector<Source> m_Sources;
    std::function<void(std::int64_t)> m_Callback;
    double m_AskedAt = 0;
    size_t m_Outstanding = 0;
    int reTryCount = 2;
};

}  // namespace

void GetTime(const std::string& region, std::function<void(std::int64_t)> callBackTime) {
    std::vector<Source> sources = SourcesOf(region);
    if (sources.empty()) return Run(callBackTime, 0);
    std::make_shared<Lookup>(std::move(sources), std::move(callBackTime))->Ask();
}

}  // namespace CosTime
