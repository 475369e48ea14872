#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Velmora::Core {

/// The table "data" of the key-value database, mirrored in memory. Reads answer from the mirror, and a write changes
/// the mirror even when its statement failed.
class SqlData {
public:
    enum class EDataType { String = 1, Int = 2, Long = 3, Float = 4 };

    /// Opens "velmora/db/data.db" in the persistent data folder.
    SqlData();

    void LoadData();
    void Close();

    bool ExistTable(const std::string& tableName);
    void SQL_CreateTable(const std::vector<std::string>& col, const std::vector<std::string>& colType);
    /// Starts reading one of the table's columns.
    bool SQL_Select(const std::string& column);

    void SetValue_String(const std::string& key, const std::string& value);
    void SetValue_Int(const std::string& key, int value);
    void SetValue_Long(const std::string& key, std::int64_t value);
    void SetValue_Float(const std::string& key, float value);

    /// A value of another type is converted; one that cannot be gives `defaultValue`.
    std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
    int GetValue_Int(const std::string& key, int defaultValue) const;
    std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue) const;
    float GetValue_Float(const std::string& key, float defaultValue) const;

    bool ContainsKey(const std::string& key) const { return dataHashTable.contains(key); }
    void DeleteValue(const std::string& key);

private:
    using Value = std::variant<std::string, int, std::int64_t, float>;
    using Parameters = std::map<std::string, Value>;

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* command) const;
    };

    void SetValue(const std::string& key, EDataType type, std::string_view column, Value value);
    template <class T>
    T GetNumber(const std::string& key, T defaultValue) const;

    bool Prepare(const std::string& command, const Parameters& parmas);
    void Warn(std::string_view tag) const;
    void ExecuteNonQuery(const std::string& command, const Parameters& parmas = {});
    sqlite3_stmt* ExecuteReader(const std::string& command);
    bool ExecuteScalar(const std::string& command, const Parameters& parmas);

    std::unique_ptr<sqlite3, Closer> m_Connection;
    std::unique_ptr<sqlite3_stmt, Closer> m_Command;
    std::map<std::string, Value> dataHashTable;
};

}  // namespace Velmora::Core
