#pragma once

#include <optional>

#include "core/kv/sql_data.h"
#include "core/util/singleton.h"

namespace Velmora::Core {

/// The SQL back end of the key-value store. While it is closed, and for the empty key, it keeps nothing and gives
/// the defaults.
class SqlMgr : public Singleton<SqlMgr> {
public:
    /// Opens the database afresh and loads its rows.
    void Init();
    bool IsOpen() const { return playerData.has_value(); }
    void Clear() { playerData.reset(); }

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    bool HasKey(const std::string& key) const;
    void DeleteValue(const std::string& keys);

private:
    bool Takes(const std::string& key) const { return playerData && !key.empty(); }

    std::optional<SqlData> playerData;
};

}  // namespace Velmora::Core
