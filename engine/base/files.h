#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The file's bytes, or nothing when it is missing or unreadable (`error` then tells which).
std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code* error = nullptr);

/// Replaces a file whole or not at all, making missing folders; gives the reason when it failed.
/// The file is readable by its owner only.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace Engine
