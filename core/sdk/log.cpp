#include "core/sdk/log.h"

#include "core/sdk/platform.h"
#include "engine/base/log.h"

namespace Log {
namespace {

std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format("===[{}]==:  {}", tag, message);
}

}  // namespace

void w(std::string_view message) {
    Engine::WriteLog(Engine::LogLevel::Warning, message);
}
void w(std::string_view tag, std::string_view message) {
    w(Tagged(tag, message));
}
void e(std::string_view message) {
    Engine::WriteLog(Engine::LogLevel::Error, message);
}
void e(std::string_view tag, std::string_view message) {
    e(Tagged(tag, message));
}

void report(std::string_view message) {
    if (V_SDK::Platform::IsDebug()) e(message);
}

}  // namespace Log
