#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

// The servers that the trusted time is taken from. Their hosts are the settings "time.http" and "time.ntp"; an empty
// one is skipped. Each kind starts its sources in a random order, a moment apart.

namespace V_SDK {

/// The pause between the starts of two sources.
Engine::Wait PauseBetweenSources();

/// Each source is asked once.
namespace ServerHttpTimeClient {
void GetHttpTimeAsync();
}

namespace HttpServerTime {
void RequestTimeAsync(const std::string& url);
/// The Unix time in the answer of the source at `url`; 0 when there is none.
std::int64_t ParseText(std::string_view url, std::string_view strTxt);
}  // namespace HttpServerTime

/// Each host has a worker thread that tries until it has an answer or a time is accepted, waiting twice as long after
/// each round without an answer, up to five minutes.
namespace ServerNTPTimeClient {
void GetTimeAsync();
void StopWorkers();
/// The Unix time at which an answer was sent; nothing for a short answer or one without that stamp.
std::optional<std::int64_t> ParseAnswer(std::string_view packet);
}  // namespace ServerNTPTimeClient

}  // namespace V_SDK
