#pragma once

#include <concepts>
#include <string_view>

/// The service layers' log. Safe on any thread.
namespace Log {

/// Information is dropped in this build.
inline void i(std::string_view /*message*/) {}
inline void i(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void i(std::string_view /*message*/, std::same_as<bool> auto /*isForce*/) {}

void w(std::string_view message);
void w(std::string_view tag, std::string_view message);
void e(std::string_view message);
void e(std::string_view tag, std::string_view message);
/// An error that only debug builds write.
void report(std::string_view message);

}  // namespace Log
