#pragma once

#include <cstdint>
#include <string>

namespace Velmora::Core {

/// Flags that can be added up. `Default` is the file back end too. Not every sum stores something.
enum class KvDataSaveType { Default = 1, StoredSettings = 2, Sql = 4, File = 8, NotSave = 100 };

/// Read at every call of the store. It starts from the settings "keyValueStore".
struct KvDataConfig {
    static KvDataConfig& Get();

    KvDataSaveType saveType = KvDataSaveType::Default;
    /// The folder of the file back end, which keeps one file for each key.
    std::string fileSavePath;
};

/// Texts by key, kept in files, the stored settings or a database. A read asks one back end after another, and takes
/// a value that equals the default for an absent one.
namespace KvData {

/// The SQL back end keeps nothing unless it is open.
void Open();
void Close();

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetBool(const std::string& key, bool value);

std::string GetString(const std::string& key, const std::string& defaultValue = {});
/// A stored text that is not a number reads as 0, not as the default.
int GetInt(const std::string& key, int defaultValue = 0);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
bool GetBool(const std::string& key, bool defaultValue = false);

/// Does not look at the files.
bool HasKey(const std::string& key);
/// Deletes nothing: the store never forgets a key.
void DeleteKey(const std::string& key);

}  // namespace KvData
}  // namespace Velmora::Core
