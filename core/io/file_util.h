#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

/// Text and byte files. Texts are UTF-8, written without a byte-order mark and read with or without one. A write
/// replaces the file whole or leaves it as it was. A `FileName` lies under the persistent data folder.
namespace Velmora::Core::FileUtil {

/// The persistent data folder joined with `FileName`.
std::string PersistentPath(std::string_view FileName);
/// Whether `name`, joined to a folder, stays inside it: it is not empty, not absolute and has no ".." part.
bool StaysInFolder(std::string_view name);

// These never throw: a failure is logged as a warning and gives false or the empty text.

/// Makes missing folders. A path without "/" fails.
bool WriteFileByPath(const std::string& FilePath, std::string_view Text, std::string* excMsg = nullptr);
bool WriteFile(const std::string& FilePath, const std::string& FileName, std::string_view Text);
bool WriteFile(const std::string& FileName, std::string_view Text);
void WriteFileInProject(const std::string& fielName, std::string_view Text);
bool WriteFileToByte(const std::string& FilePath, std::string_view data);

/// A missing file reads as the empty text, with no log. So does, with a log, a file that is not a regular one or that
/// is larger than `limit`; no reader waits on a device or a FIFO.
std::string ReadFileByPath(const std::string& FilePath, std::int64_t limit = Engine::FileLimit::kSave);
std::string ReadFile(const std::string& FileName);
std::string ReadFileInProject(const std::string& fielName);
/// Nothing, and no log, on any failure.
std::optional<std::string> ReadFileByPathToByte(const std::string& FilePath);

void DeleteFileByPath(const std::string& path);
void DeleteFile(const std::string& FileName);
/// Stops at the first failure; what was copied stays.
void CopyDir(const std::string& srcPath, const std::string& aimPath);

// These throw `std::filesystem::filesystem_error`.

void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot = false);
void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory = true);
/// Spares every "Android/res" folder, and so the folders above it.
void DeleteAllFile(const std::string& folder, bool deleteDir = true);
void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);
void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool CopyChildFolder = true);

}  // namespace Velmora::Core::FileUtil

/// The SDK layer's name for the same operations.
namespace V_SDK {
namespace FileUtil = Velmora::Core::FileUtil;
}

/// The game's older helpers: they write a byte-order mark, make no folders, spare none, and log failures as errors.
namespace FileUtils {

bool WriteFile(const std::string& FilePath, const std::string& FileName, std::string_view Text);
bool WriteFile(const std::string& FileName, std::string_view Text);
std::string ReadFile(const std::string& FileName);
void DeleteFile(const std::string& FileName);

// These throw `std::filesystem::filesystem_error`.
void DeleteDirectory(const std::string& path);
void DeleteAllFile(const std::string& folder);

}  // namespace FileUtils
