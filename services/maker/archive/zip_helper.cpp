#include "services/maker/archive/zip_helper.h"

#include <zip.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/io/file_util.h"
#include "core/sdk/log.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/time/background.h"
#include "engine/time/date.h"

namespace V_SDK::ZipHelper {
namespace {

namespace fs = std::filesystem;
using Engine::Contains;

constexpr int kChunkSize = 2048;
constexpr int kDeflateLevel = 9;
constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct LastFilter {
    std::string text;
};

struct Outcome {
    bool ok = true;
    std::string message;
};

void Logs(std::string_view message) {
    Log::w("ZipHelper", message);
}

Archive OpenArchive(const std::string& path, int flags) {
    int code = 0;
    if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(path + ": " + reason);
}

void Require(bool condition, zip_t* archive) {
    if (!condition) throw std::runtime_error(zip_strerror(archive));
}

std::vector<std::string> EntryNames(zip_t* archive) {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const char* name = zip_get_name(archive, i, 0);
        Require(name, archive);
        if (*name && !FileUtil::StaysInFolder(name))
            throw std::runtime_error("an entry lies outside the target folder");
        names.emplace_back(name);
    }
    return names;
}

fs::path JoinWithoutLinks(fs::path path, const fs::path& relative) {
    for (const fs::path& part : relative) {
        if (fs::is_symlink(path /= part)) throw std::runtime_error(path.string() + " is a link");
    }
    return path;
}

void WriteEntry(zip_t* archive, size_t index, const fs::path& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    Require(entry != nullptr, archive);
    std::ofstream file(target, std::ios::binary);
    if (file) fs::permissions(target, kOwnerOnly);

    // The checksum is compared by the read that finds the end.
    char chunk[kChunkSize];
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        file.write(chunk, count);
    }
    file.close();
    if (!file) throw std::runtime_error("cannot write " + target.string());
}

Outcome Unpack(const std::string& zipPath, const std::string& targetDir, const std::string& filter) try {
    fs::create_directories(targetDir);
    const Archive archive = OpenArchive(zipPath, ZIP_RDONLY);
    const std::vector<std::string> names = EntryNames(archive.get());
    std::set<std::string> written;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (Contains(name, "__MACOSX") || Contains(name, ".DS_Store") || Contains(name, ".zip") ||
            !Contains(name, filter))
            continue;

        const fs::path path(name);
        const std::string fileName = path.filename() == "Android" ? "ZipAndroid" : path.filename().string();
        const fs::path folder = JoinWithoutLinks(targetDir, path.parent_path());
        fs::create_directories(folder);
        if (!fileName.empty() && written.insert(name).second)
            WriteEntry(archive.get(), i, JoinWithoutLinks(folder, fileName));
        if (!Contains(fileName, filter)) break;
    }
    return {};
} catch (const std::exception& error) {
    Log::e(std::string("===解压错误:") + error.what());
    return {false, error.what()};
}

class Packer {
public:
    Packer(const std::string& zipFilePath, std::vector<std::string> excluded, std::time_t now)
        : m_Path(zipFilePath),
          m_Excluded(std::move(excluded)),
          m_Now(now),
          m_Archive(OpenArchive(zipFilePath, ZIP_CREATE | ZIP_TRUNCATE)) {}

    void Compress(const fs::path& folder, const fs::path& prefix = {}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (entry.is_symlink() || Contains(name, ".DS_Store")) continue;
            if (entry.is_regular_file()) {
                AddFile(entry.path(), prefix / name);
            } else if (entry.is_directory() && !std::ranges::count(m_Excluded, name)) {
                Compress(entry.path(), prefix / name);
            }
        }
    }

    void Finish() {
        if (m_Contents.empty()) return WriteEmptyArchive();
        Require(zip_close(m_Archive.get()) == 0, m_Archive.get());
        m_Archive.release();
        fs::permissions(m_Path, kOwnerOnly);
    }

private:
    void AddFile(const fs::path& file, const fs::path& name) {
        std::error_code error;
        std::optional<std::string> bytes = Engine::ReadWholeFile(file, &error);
        // The game goes on saving meanwhile, through temporary files that come and go.
        if (error == std::errc::no_such_file_or_directory) return;
        if (!bytes) throw fs::filesystem_error("cannot read", file, error);

        const std::string& kept = m_Contents.emplace_back(std::move(*bytes));
        zip_t* archive = m_Archive.get();
        zip_source_t* source = zip_source_buffer(archive, kept.data(), kept.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS);
        if (index < 0) zip_source_free(source);
        Require(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
                    zip_file_set_mtime(archive, index, m_Now, 0) == 0,
                archive);
    }

    /// libzip writes no file for an archive without entries, which is just its closing record.
    void WriteEmptyArchive() const {
        if (const std::error_code error = Engine::ReplaceFile(m_Path, "PK\5\6" + std::string(18, '\0')))
            throw fs::filesystem_error("cannot write", m_Path, error);
    }

    std::string m_Path;
    std::vector<std::string> m_Excluded;
    std::time_t m_Now;
    std::deque<std::string> m_Contents;  ///< the archive reads them when it is closed
    Archive m_Archive;
};

bool Pack(const std::string& dirPath, const std::string& zipFilePath, const std::vector<std::string>& excluded,
          std::time_t now) try {
    if (dirPath.empty()) throw std::runtime_error("===要压缩的文件夹不能为空！");
    if (!fs::is_directory(dirPath)) throw std::runtime_error("===要压缩的文件夹不存在！");
    Packer packer(zipFilePath, excluded, now);
    packer.Compress(dirPath);
    packer.Finish();
    return true;
} catch (const std::exception& error) {
    Logs(error.what());
    return false;
}

}  // namespace

void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallback callBack,
                const std::string& filterFileName) {
    Engine::Global<LastFilter>().text = filterFileName;
    Logs("===开始异步解压!");
    Engine::RunInBackground([=](std::stop_token) { return Unpack(zipPath, targetDir, filterFileName); },
                            [callBack = std::move(callBack)](const Outcome& outcome) {
                                Engine::Run(callBack, outcome.ok, outcome.message);
                            });
}

void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallback& callBack) {
    Logs("===开始主线程解压!");
    const Outcome outcome = Unpack(zipPath, targetDir, Engine::Global<LastFilter>().text);
    Engine::Run(callBack, outcome.ok, outcome.message);
}

void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, ZipCallback callBack,
              std::vector<std::string> excForder) {
    Logs("===开始异步压缩!");
    Engine::RunInBackground(
        [=, now = Engine::UnixNow()](std::stop_token) { return Pack(dirPath, zipFilePath, excForder, now); },
        [callBack = std::move(callBack)](bool ok) { Engine::Run(callBack, ok); });
}

}  // namespace V_SDK::ZipHelper
