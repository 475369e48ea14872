#include "services/maker/store/remote_config.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "services/publisher/analytics/install_referrer.h"

namespace Velmora::RemoteConfig {
namespace {

struct Cache {
    std::map<std::string, std::string> values;
    bool isFetched = false;
};

std::optional<bool> ParseBoolean(std::string_view text) {
    static constexpr std::string_view kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::string_view kFalse[] = {"0", "false", "f", "no", "n", "off", ""};
    const std::string word = Engine::ToLower(text);
    if (std::ranges::count(kTrue, word)) return true;
    if (std::ranges::count(kFalse, word)) return false;
    return std::nullopt;
}

template <class T>
T Read(const std::string& key, std::optional<T> (*parse)(std::string_view), std::string_view kind) {
    const std::optional<std::string> text = getValue(key);
    if (const std::optional<T> value = text ? parse(*text) : std::nullopt) return *value;
    throw std::invalid_argument(fmt::format("ConfigValue '{}' is not a {} value", text.value_or(""), kind));
}

}  // namespace

std::map<std::string, std::string>& allValues() {
    return Engine::Global<Cache>().values;
}
bool& isFetchComplete() {
    return Engine::Global<Cache>().isFetched;
}
bool& isFirebaseInitSuc() {
    return InstallReferrerSend::IsFirebaseStarted();
}

std::optional<std::string> getValue(const std::string& key) {
    if (!isFetchComplete()) {
        Engine::LogInfo("FirebaseRemoteConfig is not FetchComplete");
        return "";
    }
    const auto found = allValues().find(key);
    if (found == allValues().end()) return std::nullopt;
    return found->second;
}

bool GetBoolean(const std::string& key) {
    return Read(key, ParseBoolean, "boolean");
}
std::int64_t LongValue(const std::string& key) {
    return Read(key, Engine::ParseLong, "long");
}
double DoubleValue(const std::string& key) {
    return Read(key, Engine::ParseDouble, "double");
}

}  // namespace Velmora::RemoteConfig
