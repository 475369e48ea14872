/*
 * Sends each line to the console, if its level is high enough, and to the registered listeners
 * whatever its level. One process-wide `Log` holds the state, and its mutex guards every use of
 * it.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine {
namespace {

/// Belongs to the process, not to one engine: workers may log while an engine stops.
struct Log {
    Log() { console.set_pattern("%T %^%l%$: %v"); }

    // Recursive, because a listener runs with the lock held and may itself log or add a listener.
    std::recursive_mutex mutex;
    // This sink does no locking of its own and relies on the mutex above.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    LogLevel consoleLevel = LogLevel::Warning;
    std::vector<const LogListener::Handler*> listeners;
    bool isNotifying = false;
};

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (level >= log.consoleLevel) log.console.log(kLevels[static_cast<int>(level)], line);
    if (log.isNotifying) return;  // a listener that logs must not hear itself
    log.isNotifying = true;
    // Goes by index, as a listener added during the loop may move the vector's storage.
    for (std::size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, line);
    log.isNotifying = false;
}

void SetConsoleLogLevel(LogLevel level) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().consoleLevel = level;
}

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(&m_Handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(TheLog().mutex);
    // The log holds a pointer into this object, so it must be gone before the handler is.
    std::erase(TheLog().listeners, &m_Handler);
}

}  // namespace Engine
