#pragma once

#include <map>
#include <optional>
#include <string>

namespace Velmora::Asset {

enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

struct ABConfig {
    std::string ABName;
    std::string Md5;       ///< a version tag only; no content is checked against it
    std::string RealName;  ///< of the file, on disk and on the server
};

/// How the asset service fetches archives. It starts from the settings "assetService".
struct AssetConfig {
    AssetConfig();
    static AssetConfig& Get();

    /// Reads the version list "abmd5", which built-in archives do without.
    void Parse();
    /// Makes an entry for a name that has none. Null before `Parse`.
    const ABConfig* GetAbConfig(const std::string& AbName);

    AssetRequestEnum requestType;
    std::string cdnUrl_AppRemote;
    bool ShowLog;
    std::optional<std::map<std::string, ABConfig>> ABNameMap;
};

namespace AssetUtility {

std::string GetPlatformName();
/// The shipped file of an archive; for an empty name, the folder of them all.
std::string GetAbPath(const std::string& fileName);
/// Milliseconds since 1970.
double NowTime();

}  // namespace AssetUtility

/// The downloaded archives, each with the version tag it was fetched under. A name that would leave the cache's
/// folder is never cached.
namespace DownloadCache {

/// Empty for a name that is refused.
std::string PathOf(const std::string& abName);
std::string TagOf(const std::string& abName);
void Store(const std::string& abName, const std::string& bytes, const std::string& tag);
void Delete(const std::string& abName);

}  // namespace DownloadCache
}  // namespace Velmora::Asset
