#include "services/maker/archive/anonymize.h"

#include <filesystem>

#include "core/crypto/aes.h"
#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "core/sdk/user_data.h"

namespace fs = std::filesystem;
using namespace Velmora;
using namespace Velmora::Core;

namespace {

std::optional<std::string> AnonymousRecord(const std::string& text) try {
    std::optional<UserData> record = JsonUtil::FromJson<UserData>(text, {}, UserData::RecordKey());
    if (!record) return std::nullopt;
    record->idName = record->idNumber = "";
    return Crypto::EncryptEcb(JsonUtil::ToJson(*record), UserData::RecordKey());
} catch (const Crypto::CipherError&) {
    return std::nullopt;
}

std::optional<std::string> AnonymousPrefs(const std::string& text) {
    std::optional<Engine::Json> prefs = JsonUtil::Parse(text);
    if (!prefs || !prefs->is_object()) return std::nullopt;
    for (const char* key : {"AuthenticationName", "AuthenticationIdNumber", "AuthenticationPi"}) prefs->erase(key);
    return prefs->dump(2);
}

}  // namespace

void AnonymizeSaves(const std::string& copiedFolder) {
    const std::vector<fs::path> paths(fs::recursive_directory_iterator(copiedFolder), {});
    for (const fs::path& path : paths) {
        // By the name's beginning, for the sake of what an interrupted write has left.
        const std::string name = path.filename();
        const auto clean = name.starts_with("velmora.data") ? AnonymousRecord
                           : name.starts_with("prefs.json") ? AnonymousPrefs
                                                            : nullptr;
        if (!clean) continue;
        const std::optional<std::string> text = clean(FileUtil::ReadFileByPath(path));
        if (!text || !FileUtil::WriteFileByPath(path, *text)) fs::remove(path);
    }
}
