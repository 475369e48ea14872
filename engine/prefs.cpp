/*
 * Keeps the settings as one JSON object in memory and mirrors it to a file. Reads are answered
 * from memory; a change that alters something rewrites the whole file. A failed write leaves the
 * new values in memory and raises a flag, which lets `WriteAgain` retry.
 */
#include "engine/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/host.h"

namespace Engine::Prefs {
namespace {

struct Store {
    Store() {
        std::error_code error;
        const std::optional<std::string> text = ReadWholeFile(path, &error, FileLimit::kSettings);
        // No file, or a save folder that is no folder: nothing was kept, and nothing is damaged.
        if (!text && (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)) return;
        // A file that exists but cannot be read becomes a null value, and so is treated like text
        // that holds no object.
        Json read = text ? ParseOutsideJson(*text) : Json();
        if (read.is_object()) {
            values = std::move(read);
            return;
        }
        // Moved out of the way because the next save replaces whatever is at `path`.
        const std::optional<std::string> aside = SetFileAside(path, error);
        LogError("{} is damaged; starting from the default settings. {}", path,
                 aside ? "It was set aside as " + *aside : "It cannot be set aside: " + error.message());
    }

    void Save() {
        // With `replace`, text that is not valid UTF-8 is written with substitute characters; the
        // default handler would throw.
        const std::error_code error = ReplaceFile(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
        if (error) LogError("Cannot write {}: {}", path, error.message());
        // One success clears the flag for earlier failures too, since the file holds all values.
        isUnwritten = static_cast<bool>(error);
    }

    std::string path = GetHost().GetFolders().saves + "/prefs.json";
    Json values = Json::object();
    /// A change that the disk did not take; it is written again with the next change or `WriteAgain`.
    bool isUnwritten = false;
};

// The type test comes before `get`, which would throw on a mismatch. It is strict: a stored
// integer 3 read as a float gives the fallback.
template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const noexcept) {
    const Json& values = Global<Store>().values;
    const auto found = values.find(std::string(key));
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, const Json& value) {
    Store& store = Global<Store>();
    Json& slot = store.values[std::string(key)];
    // JSON compares 1 and 1.0 as equal, so the kinds are compared as well; otherwise setting 1.0
    // over 1 would be skipped and `GetFloat` would still miss it. A new key's slot is null, which
    // differs from what the setters pass.
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = value;
    store.Save();
}

}  // namespace

bool Has(std::string_view key) {
    return Global<Store>().values.contains(std::string(key));
}
int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::is_string);
}
void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    // Deleting an absent key writes nothing.
    if (Global<Store>().values.erase(std::string(key))) Global<Store>().Save();
}

void DeleteAll() {
    Global<Store>().values.clear();
    Global<Store>().Save();
}

bool IsUnwritten() {
    return Global<Store>().isUnwritten;
}

void WriteAgain() {
    if (IsUnwritten()) Global<Store>().Save();
}

}  // namespace Engine::Prefs
