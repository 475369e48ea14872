/*
 * Reads, writes, deletes and copies files and folder trees, under the saves folder, the working
 * folder or a path from the caller. Two namespaces share the helpers at the top and pass them the
 * log level for failures: Velmora::Core::FileUtil uses warnings, FileUtils uses errors. Reads,
 * writes and deletes of single files tell of a failure by log or return value. CopyFile and the
 * functions that walk folders can throw filesystem exceptions instead, which CopyDir turns into a
 * log line.
 */
#include "core/io/file_util.h"

#include <filesystem>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/host.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogLevel;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Describe(std::string_view verb, const std::string& path, std::error_code error) {
    return fmt::format("Cannot {} {}: {}", verb, path, error.message());
}

std::string WorkingPath(const std::string& name) {
    std::error_code ignored;
    // If the working folder cannot be found out, the result is the bare name. An absolute name
    // replaces the folder altogether.
    return fs::current_path(ignored) / name;
}

std::string ReadText(const std::string& path, LogLevel failureLevel, std::int64_t limit = Engine::FileLimit::kSave) {
    std::error_code error;
    std::optional<std::string> text = Engine::ReadWholeFile(path, &error, limit);
    if (!text) {
        // A missing file is an ordinary case and stays out of the log. It still gives the same
        // empty text as a failed read or an empty file, so callers cannot tell these apart.
        const bool isMissing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        if (!isMissing) Engine::WriteLog(failureLevel, Describe("read", path, error));
        return {};
    }
    // FileUtils::WriteFile puts this mark in front, so it has to go again for the text to come
    // back as it was written.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return std::move(*text);
}

void RemoveFile(const std::string& path, LogLevel failureLevel) {
    std::error_code error;
    // A path that is missing or names a folder is left alone without a log entry.
    if (!fs::is_regular_file(path, error)) return;
    if (!fs::remove(path, error)) Engine::WriteLog(failureLevel, Describe("delete", path, error));
}

std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    // Lists the whole folder before the caller changes it, since it is unspecified whether a
    // running directory_iterator sees entries added or removed meanwhile. Throws if the folder
    // cannot be opened.
    return {fs::directory_iterator(folder), {}};
}

/// A link to a folder counts as a file, so that deleting never leaves the tree.
bool IsFolder(const fs::directory_entry& entry) {
    return entry.is_directory() && !entry.is_symlink();
}

bool IsSpared(const fs::path& folder) {
    // Only a folder "res" directly inside "Android" matches, in exactly this case: "a/Android/res"
    // does, "a/Android/x/res" does not.
    const fs::path path = folder.lexically_normal();
    return path.filename() == "res" && path.parent_path().filename() == "Android";
}

}  // namespace

namespace Velmora::Core::FileUtil {

std::string PersistentPath(std::string_view FileName) {
    return Engine::GetHost().GetFolders().saves + "/" + std::string(FileName);
}

// Judges the text alone and compares whole path parts: "a/b..c" passes, while "a/../b" is refused
// although it would end up inside.
bool StaysInFolder(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && path.is_relative() && name.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool WriteFileByPath(const std::string& FilePath, std::string_view Text, std::string* excMsg) {
    // A path without any slash is refused as an invalid argument, so "a.txt" fails and "./a.txt"
    // may pass. excMsg is written only on failure.
    const bool hasFolder = Engine::Has(FilePath, '/');
    const std::error_code error =
        hasFolder ? Engine::ReplaceFile(FilePath, Text) : make_error_code(std::errc::invalid_argument);
    if (!error) return true;

    const std::string description = Describe("write", FilePath, error);
    Engine::WriteLog(LogLevel::Warning, description);
    if (excMsg) *excMsg = description;
    return false;
}

bool WriteFile(const std::string& FilePath, const std::string& FileName, std::string_view Text) {
    // Joined without a separator, so FilePath has to end in a slash: "dir" and "a.txt" would give
    // "dira.txt".
    return WriteFileByPath(FilePath + FileName, Text);
}
bool WriteFile(const std::string& FileName, std::string_view Text) {
    return WriteFileByPath(PersistentPath(FileName), Text);
}
void WriteFileInProject(const std::string& fielName, std::string_view Text) {
    WriteFileByPath(WorkingPath(fielName), Text);
}
bool WriteFileToByte(const std::string& FilePath, std::string_view data) {
    return WriteFileByPath(FilePath, data);
}

std::string ReadFileByPath(const std::string& FilePath, std::int64_t limit) {
    return ReadText(FilePath, LogLevel::Warning, limit);
}
std::string ReadFile(const std::string& FileName) {
    return ReadFileByPath(PersistentPath(FileName));
}
std::string ReadFileInProject(const std::string& fielName) {
    return ReadFileByPath(WorkingPath(fielName));
}
std::optional<std::string> ReadFileByPathToByte(const std::string& FilePath) {
    // Gives the bytes as they are, with any byte order mark, and an empty optional on failure,
    // which is not logged here.
    return Engine::ReadWholeFile(FilePath);
}

void DeleteFileByPath(const std::string& path) {
    RemoveFile(path, LogLevel::Warning);
}
void DeleteFile(const std::string& FileName) {
    DeleteFileByPath(PersistentPath(FileName));
}

void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot) {
    if (!isDeleteRoot) return DeleteDirAllFiles(directoryPath);
    // Takes the whole tree, including an "Android/res" folder that DeleteAllFile would spare.
    if (fs::is_directory(directoryPath)) fs::remove_all(directoryPath);
}

void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory) {
    if (fs::is_directory(directoryPath)) DeleteAllFile(directoryPath, isDeleteChildDirectory);
}

void DeleteAllFile(const std::string& folder, bool deleteDir) {
    for (const fs::directory_entry& entry : Entries(folder)) {
        if (!IsFolder(entry)) {
            fs::remove(entry);
        } else if (deleteDir && !IsSpared(entry)) {
            DeleteAllFile(entry.path());
            // A spared folder further down keeps its parents: for "Android/res" the res folder is
            // skipped, so "Android" is not empty, and removing it would throw.
            if (fs::is_empty(entry)) fs::remove(entry);
        }
    }
}

void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
    // Comes before the source is checked, so the target's folder is made even when there is
    // nothing to copy.
    if (const fs::path folder = fs::path(destFileName).parent_path(); !folder.empty()) fs::create_directories(folder);
    if (!fs::is_regular_file(sourceFileName)) return;

    std::error_code error;
    if (!overwrite && fs::exists(destFileName)) {
        // An existing target without `overwrite` ends in the exception below, whereas a missing
        // source returned quietly above.
        error = make_error_code(std::errc::file_exists);
    } else if (const std::optional<std::string> bytes = Engine::ReadWholeFile(sourceFileName, &error)) {
        error = Engine::ReplaceFile(destFileName, *bytes);
    }
    if (error) throw fs::filesystem_error("cannot copy", sourceFileName, destFileName, error);
}

void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool CopyChildFolder) {
    if (!fs::is_directory(sourcePath)) return;
    // Listed before the target is created, so copying "a" into a new "a/b" does not find "b" among
    // its own entries.
    const std::vector<fs::directory_entry> entries = Entries(sourcePath);
    fs::create_directories(destPath);
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = destPath / entry.path().filename();
        if (!IsFolder(entry)) {
            // A link to a folder also comes here, and CopyFile skips it because it is no regular
            // file.
            CopyFile(entry.path(), target, true);
        } else if (CopyChildFolder) {
            CopyFolder(entry.path(), target);
        }
    }
}

void CopyDir(const std::string& srcPath, const std::string& aimPath) {
    try {
        fs::create_directories(aimPath);
        // Returns on success, so the log line below is reached only for a failure or a source that
        // is no folder. What was copied before a failure stays.
        if (fs::is_directory(srcPath)) return CopyFolder(srcPath, aimPath);
    } catch (const fs::filesystem_error&) {
        // Reported below, like a missing source.
    }
    Engine::LogInfo("无法复制!");
}

}  // namespace Velmora::Core::FileUtil

namespace FileUtils {

using Velmora::Core::FileUtil::PersistentPath;

bool WriteFile(const std::string& FilePath, const std::string& FileName, std::string_view Text) {
    const std::string path = FilePath + FileName;
    std::error_code error;
    // Made absolute so that a bare file name has a parent to check, the working folder. The parent
    // must already exist.
    if (fs::is_directory(fs::absolute(path, error).parent_path(), error)) {
        error = Engine::ReplaceFile(path, std::string(kByteOrderMark).append(Text));
    } else if (!error) {
        // A parent that exists but is no folder sets no error by itself, so one is given here for
        // the log and the return value.
        error = make_error_code(std::errc::not_a_directory);
    }
    if (error) Engine::WriteLog(LogLevel::Error, Describe("write", path, error));
    return !error;
}

bool WriteFile(const std::string& FileName, std::string_view Text) {
    return WriteFile(PersistentPath(""), FileName, Text);
}

std::string ReadFile(const std::string& FileName) {
    const std::string path = PersistentPath(FileName);
    Engine::LogInfo("存储路径: {}", path);
    return ReadText(path, LogLevel::Error);
}

void DeleteFile(const std::string& FileName) {
    RemoveFile(PersistentPath(FileName), LogLevel::Error);
}

void DeleteDirectory(const std::string& path) {
    Velmora::Core::FileUtil::DeleteDirectory(path, true);
}

void DeleteAllFile(const std::string& folder) {
    // Removes subfolders with all they hold and spares none, unlike the function of the same name
    // above. The folder itself stays.
    for (const fs::directory_entry& entry : Entries(folder)) fs::remove_all(entry);
}

}  // namespace FileUtils
