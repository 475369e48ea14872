#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Hollowmere {

/// The game's own small web helper: no network check, no retries, 10 s.
class HttpRequestManager : public Engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static HttpRequestManager& Instance();

    /// Calls back with the body. A failure is only logged, unless `FailedDefaultInit` asks for the error's text to be
    /// passed as if it were the body.
    void Request(std::string URL, TextCallback FinishCallBack = {}, bool FailedDefaultInit = false) const;
    /// Calls back with the Unix time of the server's "Date" header, or with 0.
    void GetServerTime(std::string url, std::function<void(std::int64_t)> FinishCallBack = {}) const;
};

}  // namespace Hollowmere
