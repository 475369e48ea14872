/*
 * Keeps typed values in one SQLite table and in a map that mirrors it. `LoadData` fills the map
 * from the table or creates a missing table; after that the getters use the map alone, while a
 * setter runs its statement and then updates the map. Statements all go through `Prepare`, which
 * keeps one current statement in `m_Command`, so a row pointer from `ExecuteReader` dies as soon
 * as another statement is prepared. SQL failures are logged, not thrown.
 */
#include "core/kv/sql_data.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <utility>

#include "core/io/file_util.h"
#include "core/sdk/log.h"
#include "core/util/conversions.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Velmora::Core {
namespace {

// `COL_NAMES`, `COL_TYPES` and `Column` must keep the same order. `LoadData` selects the columns
// in this order and reads them by the enumerators, and the setters pick their column name the same
// way.
const std::vector<std::string> COL_NAMES{"key", "valueType", "valueInt", "valueString", "valueFloat", "valueLong"};
const std::vector<std::string> COL_TYPES{"TEXT", "INTEGER", "INTEGER", "TEXT", "REAL", "TEXT"};
enum Column { kKey, kValueType, kValueInt, kValueString, kValueFloat, kValueLong };

/// Makes the database's folder, and brings over the file of older versions.
std::string PrepareDatabasePath() {
    std::string path = FileUtil::PersistentPath("velmora/db/data.db");
    // Copies only while the new file is missing, so later data is not replaced by the old file.
    if (!std::filesystem::exists(path)) FileUtil::CopyFile(FileUtil::PersistentPath("velmora/velmora.db"), path, false);
    return path;
}

std::string ColumnText(sqlite3_stmt* row, Column column) {
    // The text is null for an SQL NULL. It is fetched before its size, because fetching may
    // convert the value, and the byte count must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Makes an SQL identifier, doubling inner quotes: a"b becomes "a""b".
std::string Quoted(std::string_view name) {
    return '"' + Engine::ReplaceAll(name, "\"", "\"\"") + '"';
}

// Visitor that binds whichever type a `Value` holds to one parameter of a statement.
struct Binder {
    int operator()(const std::string& text) const {
        // `SQLITE_TRANSIENT` makes SQLite copy the text at once. The overload for 64-bit numbers
        // needs that, as its string is gone when the call returns.
        return sqlite3_bind_text64(command, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(int number) const { return sqlite3_bind_int(command, index, number); }
    // Bound as text to suit the TEXT column "valueLong", which `LoadData` reads back with
    // `ToLong`.
    int operator()(std::int64_t number) const { return (*this)(std::to_string(number)); }
    int operator()(float number) const { return sqlite3_bind_double(command, index, number); }

    sqlite3_stmt* command;
    int index;
};

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return Engine::ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::ParseFloat(text);
    } else {
        return Engine::ParseLong(text);
    }
}

// Number to number. A float bound for an integer type goes through rounded text, because a direct
// cast is undefined when out of range: 2.6 becomes "3", then 3. Between integers the range is
// checked, so the long 3000000000 read as an int gives nothing.
template <class T, class Number>
requires std::is_arithmetic_v<Number> std::optional<T> Convert(Number number) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<Number>) {
        return Convert<T>(fmt::format("{:.0f}", number));
    } else {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

}  // namespace

void SqlData::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}
void SqlData::Closer::operator()(sqlite3_stmt* command) const {
    sqlite3_finalize(command);
}

SqlData::SqlData() {
    // A `filesystem_error` is a `runtime_error` too, so a failed path lookup or copy ends in the
    // handler below like a failed open. The object stays usable without a connection: statements
    // then fail with a warning and the map still works.
    try {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(PrepareDatabasePath().c_str(), &connection);
        // Taken over before the code is checked, since a failed open usually yields a handle that
        // must be closed too.
        m_Connection.reset(connection);
        if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(code));
    } catch (const std::runtime_error& error) {
        Engine::LogInfo("Cannot open the key-value database: {}", error.what());
        Close();
    }
}

// The statement goes before the connection it belongs to. The map is kept, so getters still answer
// afterwards.
void SqlData::Close() {
    m_Command.reset();
    m_Connection.reset();
}

void SqlData::LoadData() {
    // A new table has no rows, so the map needs no filling. This path is also taken when the
    // database is not open, as `ExistTable` is then false; the creation only logs a warning.
    if (!ExistTable("data")) return SQL_CreateTable(COL_NAMES, COL_TYPES);

    sqlite3_stmt* row = ExecuteReader("SELECT " + Engine::Join(COL_NAMES, ", ") + " FROM data");
    if (!row) return;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const std::string key = ColumnText(row, kKey);
        // "valueType" tells which value column counts. A row with a number outside `EDataType`
        // matches no case and is skipped. The table declares no unique key, so of two rows with
        // the same key the one read later wins.
        switch (static_cast<EDataType>(sqlite3_column_int(row, kValueType))) {
            case EDataType::String: dataHashTable[key] = ColumnText(row, kValueString); break;
            case EDataType::Int: dataHashTable[key] = sqlite3_column_int(row, kValueInt); break;
            case EDataType::Long: dataHashTable[key] = EngineExtensions::ToLong(ColumnText(row, kValueLong)); break;
            case EDataType::Float:
                dataHashTable[key] = static_cast<float>(sqlite3_column_double(row, kValueFloat));
                break;
        }
    }
    // Any end but `SQLITE_DONE` means the reading broke off; the rows read so far stay in the map.
    if (code != SQLITE_DONE) Warn("SqlData ExecuteReader");
    m_Command.reset();
}

bool SqlData::ExistTable(const std::string& tableName) {
    // The count comes back as one row even when it is 0, so a missing table gives false without a
    // warning.
    return ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = @name",
                         {{"@name", tableName}});
}

void SqlData::SQL_CreateTable(const std::vector<std::string>& col, const std::vector<std::string>& colType) {
    if (col.size() != colType.size()) return Engine::LogError("col Count != col Type Count.");
    std::vector<std::string> columns;
    for (size_t i = 0; i < col.size(); ++i) columns.push_back(Quoted(col[i]) + " " + Quoted(colType[i]));
    ExecuteNonQuery("CREATE TABLE data (" + Engine::Join(columns, ", ") + ")");
}

bool SqlData::SQL_Select(const std::string& column) {
    // A column name cannot be bound as a parameter, so only a known one is put into the text. The
    // statement stays current for the reading.
    return Engine::Has(COL_NAMES, column) && ExecuteReader("SELECT " + column + " FROM data");
}

void SqlData::SetValue_String(const std::string& key, const std::string& value) {
    SetValue(key, EDataType::String, COL_NAMES[kValueString], value);
}
void SqlData::SetValue_Int(const std::string& key, int value) {
    SetValue(key, EDataType::Int, COL_NAMES[kValueInt], value);
}
void SqlData::SetValue_Long(const std::string& key, std::int64_t value) {
    SetValue(key, EDataType::Long, COL_NAMES[kValueLong], value);
}
void SqlData::SetValue_Float(const std::string& key, float value) {
    SetValue(key, EDataType::Float, COL_NAMES[kValueFloat], value);
}

void SqlData::SetValue(const std::string& key, EDataType type, std::string_view column, Value value) {
    // Must be decided before the map changes: with a new key already in it, the UPDATE would match
    // no row and nothing would be stored. An UPDATE leaves the other value columns as they were;
    // changing an int 5 to a text keeps 5 in "valueInt", but the new type makes `LoadData` ignore
    // it.
    const std::string command =
        ContainsKey(key) ? fmt::format("UPDATE data SET valueType = @type, {} = @value WHERE key = @key", column)
                         : fmt::format("INSERT INTO data (key, valueType, {}) VALUES (@key, @type, @value)", column);
    // Copies `value` into the parameters, which leaves it whole for the move into the map.
    ExecuteNonQuery(command, {{"@key", key}, {"@type", static_cast<int>(type)}, {"@value", value}});
    dataHashTable[key] = std::move(value);
}

template <class T>
T SqlData::GetNumber(const std::string& key, T defaultValue) const {
    const auto found = dataHashTable.find(key);
    if (found == dataHashTable.end()) return defaultValue;
    // `Convert` is chosen by the type held. An empty result, as for a long that does not fit an
    // int, becomes the default.
    return std::visit([](const auto& value) { return Convert<T>(value); }, found->second).value_or(defaultValue);
}

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
    const auto found = dataHashTable.find(key);
    if (found == dataHashTable.end()) return defaultValue;
    // Each type held can be formatted, an int 5 as "5", so the default serves absent keys only.
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
    return GetNumber(key, defaultValue);
}
std::int64_t SqlData::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
    return GetNumber(key, defaultValue);
}
float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
    return GetNumber(key, defaultValue);
}

void SqlData::DeleteValue(const std::string& key) {
    // The map forgets the key whatever the statement does. If that fails, the row remains and a
    // later `LoadData` brings the key back.
    dataHashTable.erase(key);
    ExecuteNonQuery("DELETE FROM data WHERE key = @key", {{"@key", key}});
}

bool SqlData::Prepare(const std::string& command, const Parameters& parmas) {
    m_Command.reset();
    sqlite3_stmt* prepared = nullptr;
    if (!m_Connection || sqlite3_prepare_v2(m_Connection.get(), command.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        return false;
    // Owned before the binding starts, so a failed bind does not leak the statement. A name that
    // the statement lacks has index 0, which SQLite refuses to bind.
    m_Command.reset(prepared);
    for (const auto& [name, value] : parmas) {
        if (std::visit(Binder{prepared, sqlite3_bind_parameter_index(prepared, name.c_str())}, value) != SQLITE_OK)
            return false;
    }
    return true;
}

// SQLite's message describes the latest call on the connection, so call this right after the
// failure, before the statement is reset.
void SqlData::Warn(std::string_view tag) const {
    Log::w(tag, m_Connection ? sqlite3_errmsg(m_Connection.get()) : "the database is not open");
}

void SqlData::ExecuteNonQuery(const std::string& command, const Parameters& parmas) {
    if (!Prepare(command, parmas) || sqlite3_step(m_Command.get()) != SQLITE_DONE) Warn("SqlData ExecuteNonQuery");
    m_Command.reset();
}

// The pointer is borrowed from `m_Command`, so the caller must not finalize it. It stands before
// the first row until `sqlite3_step` is called.
sqlite3_stmt* SqlData::ExecuteReader(const std::string& command) {
    if (Prepare(command, {})) return m_Command.get();
    Warn("SqlData ExecuteReader");
    return nullptr;
}

bool SqlData::ExecuteScalar(const std::string& command, const Parameters& parmas) {
    const bool hasRow = Prepare(command, parmas) && sqlite3_step(m_Command.get()) == SQLITE_ROW;
    if (!hasRow) Warn("SqlData ExecuteScalar");
    // Read before the reset, which destroys the row.
    const bool isPositive = hasRow && sqlite3_column_int64(m_Command.get(), 0) > 0;
    m_Command.reset();
    return isPositive;
}

}  // namespace Velmora::Core
