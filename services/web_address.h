#pragma once

#include <string>
#include <string_view>

/// Whether the address is http or https: the only kinds that may be opened or fetched on a peer's word.
bool IsWebAddress(std::string_view url);

/// A configured address, over HTTPS unless it gives a scheme. The empty one stays empty.
std::string WithScheme(const std::string& address);

/// `path` on the host that a setting names, over HTTPS unless the setting gives a scheme.
/// Empty when no host is set, in which case nothing is to be sent.
std::string ServiceUrl(std::string_view hostSetting, std::string_view path);
