#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

/// Blocking calls for worker threads. Each returns at once, with nothing, when it is asked to stop.
namespace Engine {

/// The IPv4 addresses of a host, in dotted form; none when the lookup fails.
std::vector<std::string> ResolveHost(const std::string& host, const std::stop_token& stop);

/// Sends one datagram to an IPv4 address and gives the datagram that answers it.
std::optional<std::string> ExchangeDatagram(const std::string& address, int port, std::string_view request,
                                            std::chrono::milliseconds timeout, const std::stop_token& stop);

void SleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop);

}  // namespace Engine
