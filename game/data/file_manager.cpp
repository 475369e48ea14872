#include "game/data/file_manager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "core/crypto/encoding.h"
#include "core/io/file_util.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "game/data/announcer.h"

namespace Hollowmere::FileManager {
namespace {

using Velmora::Core::FileUtil::PersistentPath;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct SaveState {
    /// The newest text of each file that the disk has not taken yet.
    std::map<std::string, std::string, std::less<>> pending;
    std::vector<Trouble> untold;
    bool hasToldOfWrites = false;
};

SaveState& State() {
    return Global<SaveState>();
}

void Report(Trouble trouble) {
    SaveState& state = State();
    if (trouble == Trouble::CannotWrite && std::exchange(state.hasToldOfWrites, true)) return;
    if (std::ranges::find(state.untold, trouble) != state.untold.end()) return;
    state.untold.push_back(trouble);
    GetAnnouncer().SavesInTrouble();
}

std::error_code Replace(std::string_view fileName, std::string_view text) {
    return ReplaceFile(PersistentPath(fileName), std::string(kByteOrderMark).append(text));
}

/// Writes what earlier writes left behind.
void WritePending() {
    std::map<std::string, std::string, std::less<>>& pending = State().pending;
    for (auto entry = pending.begin(); entry != pending.end();) {
        entry = Replace(entry->first, entry->second) ? std::next(entry) : pending.erase(entry);
    }
}

void Aside(std::string_view fileName, bool keepOriginal) {
    std::error_code error;
    if (const std::optional<std::string> aside = SetFileAside(PersistentPath(fileName), error, keepOriginal)) {
        LogError("The save file {} is damaged and was set aside as {}", fileName, *aside);
        Report(Trouble::SetAside);
    } else {
        LogError("The save file {} is damaged and cannot be set aside: {}", fileName, error.message());
        Report(Trouble::Unreadable);
    }
}

}  // namespace

bool WriteFile(std::string_view fileName, std::string_view text, bool /*isBase64*/) {
    SaveState& state = State();
    if (const std::error_code error = Replace(fileName, text)) {
        LogError("Cannot write the save file {}: {}", fileName, error.message());
        state.pending.insert_or_assign(std::string(fileName), std::string(text));
        Report(Trouble::CannotWrite);
        return false;
    }
    if (const auto entry = state.pending.find(fileName); entry != state.pending.end()) state.pending.erase(entry);
    WritePending();
    return true;
}

std::string ReadFile(std::string_view fileName) {
    if (const auto entry = State().pending.find(fileName); entry != State().pending.end()) return entry->second;
    std::error_code error;
    std::optional<std::string> text = ReadWholeFile(PersistentPath(fileName), &error, FileLimit::kSave);
    if (!text) {
        // A save folder that is not a folder holds no saves; that it cannot be written is told when it is written.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
            LogError("Cannot read the save file {}: {}", fileName, error.message());
            SetAside(fileName);
        }
        return {};
    }
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    if (text->empty()) {
        SetAside(fileName);
        return {};
    }
    return IsBase64String(*text) ? *Velmora::Crypto::FromBase64(*text) : std::move(*text);
}

bool IsBase64String(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kBase64Digits), text.size()));
    return (padding.empty() || padding == "=" || padding == "==") && Velmora::Crypto::FromBase64(text);
}

void DeleteFile(std::string_view fileName) {
    if (const auto entry = State().pending.find(fileName); entry != State().pending.end()) State().pending.erase(entry);
    std::error_code error;
    std::filesystem::remove(PersistentPath(fileName), error);
    if (error) LogError("Cannot delete the save file {}: {}", fileName, error.message());
}

void SetAside(std::string_view fileName) {
    Aside(fileName, false);
}

void CopyAside(std::string_view fileName) {
    Aside(fileName, true);
}

std::vector<Trouble> TakeTroubles() {
    return std::exchange(State().untold, {});
}

int PendingWrites() {
    return static_cast<int>(State().pending.size());
}

void RetryWrites() {
    WritePending();
}

}  // namespace Hollowmere::FileManager
