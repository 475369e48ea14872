/*
 * Turns each value into text and hands it to the back ends that the configured save type selects.
 * A write goes to all of them, while a read asks them in turn and stops at the first answer that
 * differs from the default. The typed setters and getters only convert around `SetString` and
 * `GetString`, so the back ends see nothing but strings.
 */
#include "core/kv/kv_data.h"

#include <filesystem>

#include "core/config/settings.h"
#include "core/io/file_util.h"
#include "core/kv/sql_mgr.h"
#include "core/sdk/event_center.h"
#include "core/util/conversions.h"
#include "engine/base/log.h"
#include "engine/prefs.h"

namespace Velmora::Core {

KvDataConfig& KvDataConfig::Get() {
    struct Configured {
        // The cast accepts any number from the settings. One that has no case in `BackEnds`
        // selects no back end.
        KvDataConfig config{static_cast<KvDataSaveType>(Settings::Int("keyValueStore.saveType")),
                            Settings::Text("keyValueStore.fileSavePath")};
    };
    return Engine::Global<Configured>().config;
}

namespace KvData {
namespace {

enum class BackEnd { File, Sql, Prefs };

enum class Access { Read, Write };

/// In the order in which they are used.
std::vector<BackEnd> BackEnds(Access access) {
    using enum BackEnd;
    // Switches on the number because sums are not enumerators: 9 is `Default` + `File`, 5 is
    // `Default` + `Sql`. For `NotSave` (100) the list is empty, so writes go nowhere and reads
    // give the default.
    switch (static_cast<int>(KvDataConfig::Get().saveType)) {
        case 1:
        case 8:
        case 9: return {File};
        case 2: return {Prefs};
        case 3: return {File, Prefs};
        // `StoredSettings` + `File`: a read prefers the file, while a write reaches the stored
        // settings first.
        case 10: return access == Access::Read ? std::vector{File, Prefs} : std::vector{Prefs, File};
        case 4: return {Sql};
        case 5:
        case 12: return {File, Sql};
        case 6: return {Sql, Prefs};
        case 14: return {File, Sql, Prefs};
        default: return {};
    }
}

/// Empty, with an error line, when none is set.
const std::string& Folder() {
    const std::string& folder = KvDataConfig::Get().fileSavePath;
    if (folder.empty()) {
        Engine::LogError("未配置存档路径");
    } else {
        std::error_code ignored;  // The write that follows reports it.
        std::filesystem::create_directories(folder, ignored);
    }
    return folder;
}

void WriteToFile(const std::string& key, const std::string& value) {
    const std::string& folder = Folder();
    if (folder.empty()) return;
    // Prepared for a key that `StaysInFolder` refuses, such as "../a": `WriteFileByPath` is then
    // not called and cannot report through `error`.
    std::string error = "The key \"" + key + "\" does not name a file in " + folder;
    if (FileUtil::StaysInFolder(key) && FileUtil::WriteFileByPath(folder + "/" + key, value, &error)) return;
    V_SDK::EventCenter::SendEvent(V_SDK::EventCenterName::OnUserDataSignError);
    Engine::LogError("{}", error);
}

std::string ReadFromFile(const std::string& key, const std::string& defaultValue) {
    const std::string& folder = Folder();
    const std::string path = folder + "/" + key;
    std::error_code ignored;
    // The folder is tested first, since without one the path would be "/" plus the key, at the
    // root of the file system. With the error code, a failed lookup counts as a missing file
    // instead of throwing.
    const bool exists =
        !folder.empty() && FileUtil::StaysInFolder(key) && std::filesystem::is_regular_file(path, ignored);
    // `ReadFileByPath` gives the empty text for a missing file, so only the test above lets the
    // default through.
    return exists ? FileUtil::ReadFileByPath(path) : defaultValue;
}

}  // namespace

// Does not consult the save type: the database is opened even when no call will use it.
void Open() {
    SqlMgr::Instance().Init();
}
void Close() {
    SqlMgr::Instance().Clear();
}

void SetString(const std::string& key, const std::string& value) {
    // No result is looked at, so a file write that reports failure still lets the next back end
    // take the value.
    for (const BackEnd backEnd : BackEnds(Access::Write)) {
        switch (backEnd) {
            case BackEnd::File: WriteToFile(key, value); break;
            case BackEnd::Sql: SqlMgr::Instance().SetString(key, value); break;
            case BackEnd::Prefs: Engine::Prefs::SetString(key, value); break;
        }
    }
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}
void SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}
void SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}
void SetBool(const std::string& key, bool value) {
    SetString(key, value ? "1" : "0");
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    for (const BackEnd backEnd : BackEnds(Access::Read)) {
        switch (backEnd) {
            case BackEnd::File: value = ReadFromFile(key, defaultValue); break;
            case BackEnd::Sql: value = SqlMgr::Instance().GetString(key, defaultValue); break;
            case BackEnd::Prefs: value = Engine::Prefs::GetString(key, defaultValue); break;
        }
        // With the default "0", a file holding "0" does not end the search. If the stored settings
        // come next and hold "5", the result is "5".
        if (value != defaultValue) break;
    }
    return value;
}

int GetInt(const std::string& key, int defaultValue) {
    // The default makes the trip through text as well: for an absent key, 7 goes in as "7" and
    // comes back as 7.
    return EngineExtensions::ToInt(GetString(key, std::to_string(defaultValue)));
}
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    return EngineExtensions::ToLong(GetString(key, std::to_string(defaultValue)));
}
float GetFloat(const std::string& key, float defaultValue) {
    return EngineExtensions::ToFloat(GetString(key, fmt::format("{}", defaultValue)));
}
bool GetBool(const std::string& key, bool defaultValue) {
    // Just the exact text "1" is true; a stored "true" reads as false.
    return GetString(key, defaultValue ? "1" : "0") == "1";
}

bool HasKey(const std::string& key) {
    return SqlMgr::Instance().HasKey(key) || Engine::Prefs::Has(key);
}

void DeleteKey(const std::string& key) {
    Engine::LogInfo("KvData does not delete keys; \"{}\" stays", key);
}

}  // namespace KvData
}  // namespace Velmora::Core
