#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);
/// Lines below `level` are not printed; listeners still hear them. Warnings and errors are printed by default.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives, one at a time, on the thread that wrote it.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler m_Handler;
};

}  // namespace Engine
