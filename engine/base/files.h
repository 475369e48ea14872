#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The most bytes that a reader takes from one file of each kind. A larger file is refused, not cut short.
namespace FileLimit {
inline constexpr std::int64_t kSave = 8 << 20;
inline constexpr std::int64_t kSettings = 1 << 20;
inline constexpr std::int64_t kTable = 64 << 20;
inline constexpr std::int64_t kArchive = std::int64_t{2} << 30;
}  // namespace FileLimit

/// Why a file was refused although it could be opened.
enum class FileRefusal { NotRegular = 1, TooLarge };
std::error_code make_error_code(FileRefusal refusal);

/// The file's bytes, or nothing when it is missing or unreadable (`error` then tells which). Only a regular file of
/// at most `limit` bytes is read; a device, FIFO, socket or folder is refused at once, without waiting for it.
std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code* error = nullptr,
                                         std::int64_t limit = FileLimit::kArchive);

/// Replaces a file whole or not at all, making missing folders; gives the reason when it failed.
/// The file is readable by its owner only. Both the file and its folder are synced, so the new file survives a
/// power cut once this returns.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

/// Renames a file that cannot be used to the first free name of "<path>.damaged", "<path>.damaged2", ..., so that
/// nothing written later lands on it; with `keepOriginal` it copies it there instead. Gives the new path, or nothing
/// with `error` set.
std::optional<std::string> SetFileAside(const std::string& path, std::error_code& error, bool keepOriginal = false);

}  // namespace Engine

template <>
struct std::is_error_code_enum<Engine::FileRefusal> : std::true_type {};
