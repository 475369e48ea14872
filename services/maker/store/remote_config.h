#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// The cache of remote configuration values. This build has no service that fills it.
namespace Velmora::RemoteConfig {

// For the service: it stores all values, and then sets the flag.
std::map<std::string, std::string>& allValues();
bool& isFetchComplete();
bool& isFirebaseInitSuc();

/// Nothing for a missing key; the empty text before the fetch.
std::optional<std::string> getValue(const std::string& key);
inline std::optional<std::string> GetString(const std::string& key) {
    return getValue(key);
}
inline std::optional<std::string> GetVersion() {
    return GetString("Version");
}

// These throw `std::invalid_argument` for a value that is missing or of another kind.
bool GetBoolean(const std::string& key);
std::int64_t LongValue(const std::string& key);
double DoubleValue(const std::string& key);

}  // namespace Velmora::RemoteConfig
