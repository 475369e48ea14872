/*
 * Passes key-value calls on to the `SqlData` in `playerData`. Each call but `Init` first asks
 * `Takes` about the key; on a refusal a write or delete does nothing, `HasKey` is false and a
 * getter returns its default.
 */
#include "core/kv/sql_mgr.h"

namespace Velmora::Core {

void SqlMgr::Init() {
    // A repeated call destroys the old `SqlData`, and with it its connection, before the new one
    // opens the database and loads the rows afresh.
    playerData.emplace().LoadData();
}

void SqlMgr::SetString(const std::string& key, const std::string& value) {
    if (Takes(key)) playerData->SetValue_String(key, value);
}

void SqlMgr::SetInt(const std::string& key, int value) {
    if (Takes(key)) playerData->SetValue_Int(key, value);
}

void SqlMgr::SetLong(const std::string& key, std::int64_t value) {
    if (Takes(key)) playerData->SetValue_Long(key, value);
}

void SqlMgr::SetFloat(const std::string& key, float value) {
    if (Takes(key)) playerData->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    return Takes(key) ? playerData->GetValue_String(key, defaultValue) : defaultValue;
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
    return Takes(key) ? playerData->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Takes(key) ? playerData->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
    return Takes(key) ? playerData->GetValue_Float(key, defaultValue) : defaultValue;
}

bool SqlMgr::HasKey(const std::string& key) const {
    // `Takes` has to come first, since `playerData` is dereferenced only once it has agreed.
    return Takes(key) && playerData->ContainsKey(key);
}

void SqlMgr::DeleteValue(const std::string& keys) {
    if (Takes(keys)) playerData->DeleteValue(keys);
}

}  // namespace Velmora::Core
