#include "core/sdk/user_data.h"

#include <algorithm>
#include <climits>

#include "core/config/settings.h"
#include "core/crypto/aes.h"
#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "engine/base/log.h"
#include "engine/global.h"

namespace Velmora::Core {
namespace {

struct Cache {
    std::optional<UserData> record;
    std::string path = FileUtil::PersistentPath("velmora/velmora.data");
    bool isSaving = true;
};

}  // namespace

UserData& UserData::GetData(bool reload) {
    std::optional<UserData>& record = Engine::Global<Cache>().record;
    if (!record || reload) record = ParseData().value_or(UserData{});
    return *record;
}

std::optional<UserData> UserData::ParseData(const std::string& path) {
    std::string& file = Engine::Global<Cache>().path;
    if (!path.empty()) file = path;
    const std::string text = FileUtil::ReadFileByPath(file);
    if (text.empty()) return std::nullopt;

    std::string problem = "it is not a user record";
    try {
        if (auto record = JsonUtil::FromJson<UserData>(text, file, RecordKey())) return record;
    } catch (const Crypto::CipherError& error) {
        problem = error.what();
    }
    Engine::LogWarning("Cannot read {}: {}", file, problem);
    return std::nullopt;
}

std::string UserData::RecordKey() {
    return Settings::Text("userRecord.key");
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Crypto::EncryptEcb(str, key);
}

void UserData::StopSaving() {
    Engine::Global<Cache>().isSaving = false;
}

void UserData::Save() const {
    if (!Engine::Global<Cache>().isSaving) return;
    const std::string& file = Engine::Global<Cache>().path;
    try {
        FileUtil::WriteFileByPath(file, Crypto::EncryptEcb(JsonUtil::ToJson(*this), RecordKey()));
    } catch (const std::runtime_error& error) {
        Engine::LogWarning("Cannot write {}: {}", file, error.what());
    }
}

void UserData::SetTkId(std::string value) {
    tkId = std::move(value);
    Save();
}

void UserData::SetIDName(std::string value) {
    idName = std::move(value);
    Save();
}

void UserData::SetIDNumber(std::string value) {
    idNumber = std::move(value);
    Save();
}

void UserData::SetDvinfo(std::string info) {
    dvinfo = std::move(info);
    Save();
}

void UserData::AddTotalTime(int num) {
    if (num <= 0) return;
    gameTotalTime = std::min(gameTotalTime, INT_MAX - num) + num;
    Save();
}

void UserData::AddStartCount() {
    if (startCount < INT_MAX) ++startCount;
    Save();
}

void UserData::SetDeviceID(std::string deviceid) {
    if (deviceID && !deviceID->empty()) return;
    deviceID = std::move(deviceid);
    Save();
}

void UserData::SetPGSID(std::string id) {
    if (pgsid && !pgsid->empty()) return;
    pgsid = std::move(id);
    Save();
}

}  // namespace Velmora::Core
