/*
 * Maps archive names to file names and version tags, and keeps downloaded archives on disk.
 * GetAbConfig gives entries only after Parse has run, while GetAbPath manages without by using the
 * plain name. The cache holds the bytes in a file and the tag in the preferences, so storing and
 * deleting handle the two together.
 */
#include "core/assets/service/asset_config.h"

#include "core/config/settings.h"
#include "core/io/file_util.h"
#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/prefs.h"

namespace Velmora::Asset {
namespace {

constexpr size_t kTagLength = 32;

std::string TagKey(const std::string& abName) {
    return "md5_" + abName;
}

}  // namespace

// A request type that matches no enumerator falls back to Builtin.
AssetConfig::AssetConfig()
    : requestType(Engine::ParseEnum<AssetRequestEnum>(Settings::Text("assetService.requestType"))
                      .value_or(AssetRequestEnum::Builtin)),
      cdnUrl_AppRemote(Settings::Text("assetService.cdnUrl_AppRemote")),
      ShowLog(Settings::Bool("assetService.ShowLog")) {}

AssetConfig& AssetConfig::Get() {
    return Engine::Global<AssetConfig>();
}

void AssetConfig::Parse() {
    // Made for Builtin as well, because a map that does not exist means that Parse has not run.
    ABNameMap.emplace();
    if (requestType == AssetRequestEnum::Builtin) return;
    for (const std::string& piece : Engine::Split(Engine::Assets::ResourceText("abmd5").value_or(""), ',')) {
        const std::string entry(Engine::Trim(piece));
        // Splits at the last underscore, as names contain underscores themselves: "hm_ui_ab12"
        // gives the name "hm_ui" and the tag "ab12", with the whole entry as the file name. The
        // tag stops after 32 characters, so a file ending behind it is left out.
        const size_t separator = entry.rfind('_');
        if (separator == std::string::npos) continue;
        const std::string name = entry.substr(0, separator);
        (*ABNameMap)[name] = {name, entry.substr(separator + 1, kTagLength), entry};
    }
}

const ABConfig* AssetConfig::GetAbConfig(const std::string& AbName) {
    if (!ABNameMap) return nullptr;
    // A listed entry stays as it is; any other name becomes its own file name, with no tag. Map
    // nodes do not move, so the pointer holds until Parse runs again.
    return &ABNameMap->try_emplace(AbName, ABConfig{AbName, "", AbName}).first->second;
}

namespace AssetUtility {

std::string GetPlatformName() {
    return std::string(Engine::ArchiveFormat::kPlatform);
}

std::string GetAbPath(const std::string& fileName) {
    if (fileName.empty()) return Engine::GetHost().GetFolders().data + "/" + GetPlatformName();
    const ABConfig* config = AssetConfig::Get().GetAbConfig(fileName);
    return Engine::Assets::PathOf(config ? config->RealName : fileName);
}

double NowTime() {
    return static_cast<double>(Engine::GetHost().UnixMillis());
}

}  // namespace AssetUtility

namespace DownloadCache {

namespace FileUtil = Core::FileUtil;

std::string PathOf(const std::string& abName) {
    return FileUtil::StaysInFolder(abName) ? FileUtil::PersistentPath("abRes/" + abName) : "";
}

std::string TagOf(const std::string& abName) {
    return Engine::Prefs::GetString(TagKey(abName));
}

void Store(const std::string& abName, const std::string& bytes, const std::string& tag) {
    const std::string path = PathOf(abName);
    // The tag is set only after the file is written, so a failed write does not record a version
    // whose bytes are not there.
    if (!FileUtil::WriteFileToByte(path, bytes)) return;
    if (AssetConfig::Get().ShowLog) Engine::LogInfo("资源保存成功!{}", path);
    Engine::Prefs::SetString(TagKey(abName), tag);
}

void Delete(const std::string& abName) {
    FileUtil::DeleteFileByPath(PathOf(abName));
    Engine::Prefs::Delete(TagKey(abName));
}

}  // namespace DownloadCache
}  // namespace Velmora::Asset
