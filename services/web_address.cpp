/*
 * Decides which addresses count as web addresses and completes configured ones with a scheme.
 */
#include "services/web_address.h"

#include "core/config/settings.h"
#include "engine/base/strings.h"

bool IsWebAddress(std::string_view url) {
    const std::string lower = Engine::ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string WithScheme(const std::string& address) {
    return address.empty() || IsWebAddress(address) ? address : "https://" + address;
}

std::string ServiceUrl(std::string_view hostSetting, std::string_view path) {
    const std::string host = Settings::Text(hostSetting);
    if (host.empty()) return {};
    // The path is added as it stands and must bring its own leading slash.
    return WithScheme(host) + std::string(path);
}
