#include "game/data/file_manager.h"

#include <filesystem>

#include "core/crypto/encoding.h"
#include "core/io/file_util.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Hollowmere::FileManager {
namespace {

using Velmora::Core::FileUtil::PersistentPath;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

bool WriteFile(std::string_view fileName, std::string_view text, bool /*isBase64*/) {
    const std::error_code error = ReplaceFile(PersistentPath(fileName), std::string(kByteOrderMark).append(text));
    if (error) LogError("Cannot write the save file {}: {}", fileName, error.message());
    return !error;
}

std::string ReadFile(std::string_view fileName) {
    std::error_code error;
    std::optional<std::string> text = ReadWholeFile(PersistentPath(fileName), &error);
    if (!text) {
        if (error != std::errc::no_such_file_or_directory) {
            LogError("Cannot read the save file {}: {}", fileName, error.message());
            SetAside(fileName);
        }
        return {};
    }
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return IsBase64String(*text) ? *Velmora::Crypto::FromBase64(*text) : std::move(*text);
}

bool IsBase64String(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kBase64Digits), text.size()));
    return (padding.empty() || padding == "=" || padding == "==") && Velmora::Crypto::FromBase64(text);
}

void DeleteFile(std::string_view fileName) {
    std::error_code error;
    std::filesystem::remove(PersistentPath(fileName), error);
    if (error) LogError("Cannot delete the save file {}: {}", fileName, error.message());
}

void SetAside(std::string_view fileName) {
    const std::string path = PersistentPath(fileName);
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.damaged{}", path, copy);

    std::filesystem::rename(path, aside, error);
    if (error) {
        LogError("The save file {} is damaged and cannot be set aside: {}", fileName, error.message());
    } else {
        LogError("The save file {} is damaged and was set aside as {}", fileName, aside);
    }
}

}  // namespace Hollowmere::FileManager
