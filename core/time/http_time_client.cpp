#include <pugixml.hpp>
#include <span>

#include "core/config/settings.h"
#include "core/http/transport.h"
#include "core/io/json_util.h"
#include "core/sdk/delay_call_action.h"
#include "core/sdk/device_tools.h"
#include "core/time/server_time.h"
#include "core/time/time_sources.h"
#include "core/util/collections.h"
#include "engine/base/strings.h"

namespace V_SDK {
namespace {

constexpr float kTimeoutSeconds = 30;
/// Keeping only these turns a time in milliseconds into seconds.
constexpr size_t kStampDigits = 10;

enum class Rule { Plain, Json, Xml };

struct Source {
    std::string_view setting;
    std::string_view path;
    Rule rule;
    std::string_view location;  ///< of the time within the answer

    /// Empty for a source that has no host.
    std::string Url() const {
        const std::string host = Settings::Text("time.http." + std::string(setting));
        if (host.empty()) return {};
        return (Engine::Contains(host, "://") ? "" : "https://") + host + std::string(path);
    }
};

constexpr Source kVideo{"video", "/checktime", Rule::Xml, "root/t"};
constexpr Source kRetail{"retail", "/api/ct.do", Rule::Json, "/currentTime"};
constexpr Source kMakerChina{"makerChina", "/time_json.php", Rule::Json, "/time"};
constexpr Source kMakerAbroad{"makerInternational", "/time_json.php", Rule::Json, "/time"};
constexpr Source kCdn{"cdn", "/", Rule::Plain, ""};
constexpr Source kStoreLog{"storeLog", "/play/log/timestamp", Rule::Plain, ""};
constexpr Source kSecondRetail{"secondRetail", "", Rule::Json, "/data/t"};

constexpr Source kChineseList[] = {kVideo, kRetail, kMakerChina, kMakerAbroad, kCdn};
constexpr Source kInternationalList[] = {kStoreLog, kCdn, kMakerAbroad, kVideo, kRetail, kMakerChina};

std::string StampText(const Source& source, std::string_view answer) {
    const std::string location(source.location);
    if (source.rule == Rule::Xml) {
        pugi::xml_document document;
        if (!document.load_buffer(answer.data(), answer.size())) return {};
        return document.first_element_by_path(location.c_str()).child_value();
    }
    if (source.rule == Rule::Json) {
        const std::optional<Engine::Json> json = Velmora::Core::JsonUtil::Parse(answer);
        const Engine::Json::json_pointer member(location);
        if (!json || !json->contains(member)) return {};
        const Engine::Json& value = json->at(member);
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    return std::string(answer);
}

Engine::Routine RequestHttpTime(std::vector<std::string> sortUrls) {
    for (const std::string& url : sortUrls) {
        HttpServerTime::RequestTimeAsync(url);
        co_await PauseBetweenSources();
    }
}

}  // namespace

Engine::Wait PauseBetweenSources() {
    return Engine::Wait::Seconds(static_cast<float>(Engine::Random::Range(100, 300)) / 1000);
}

void ServerHttpTimeClient::GetHttpTimeAsync() {
    using List = std::span<const Source>;
    std::vector<std::string> urls;
    for (const Source& source : Tools::IsChinese() ? List(kChineseList) : List(kInternationalList)) {
        if (std::string url = source.Url(); !url.empty()) urls.push_back(std::move(url));
    }
    EngineExtensions::RandomSortList(urls);
    DelayCallAction::StartCoroutine(RequestHttpTime(std::move(urls)));
}

void HttpServerTime::RequestTimeAsync(const std::string& url) {
    if (GetServerTime::IsGetServerTime()) return;
    // The status does not matter: an error page is simply not a time.
    Velmora::Core::SendRequest({.url = url, .timeout = kTimeoutSeconds}, [url](const Engine::WebResponse& response) {
        if (const std::int64_t time = ParseText(url, response.body); time > 0) ServerTimeUtil::AddTime(url, time);
    });
}

std::int64_t HttpServerTime::ParseText(std::string_view url, std::string_view strTxt) {
    for (const Source& source : {kVideo, kRetail, kMakerChina, kMakerAbroad, kCdn, kStoreLog, kSecondRetail}) {
        if (url.empty() || source.Url() != url) continue;
        const std::string stamp = StampText(source, strTxt);
        return stamp.size() < kStampDigits ? 0 : Engine::ParseLong(stamp.substr(0, kStampDigits)).value_or(0);
    }
    return 0;
}

}  // namespace V_SDK
