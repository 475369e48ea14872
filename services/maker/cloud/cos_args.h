#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/settings.h"
#include "core/io/json_fields.h"

/// The cloud layer's regions, and its places in the save folder.
namespace CosConst {

inline constexpr const char* kMainlandRegion = "ap-chengdu";
inline constexpr const char* kHongKongRegion = "ap-hongkong";

inline constexpr const char* localFileName = "cosdata.zip";
inline constexpr const char* putdataFileName = "putdata.zip";
inline constexpr const char* putlogFileName = "putlog.zip";

std::string path();
inline std::string downlocalDir() {
    return path() + "/get";
}
inline std::string putdataPath() {
    return path() + "/put";
}
inline std::string putlogPath() {
    return path() + "/putlog";
}

}  // namespace CosConst

/// The maker's products. A member's name begins the paths of its objects.
enum class CosProjectName { tidewater, hollowmere, candlewick, foxglove, other };

struct CosArgsConfig {
    std::string region, bucket;
    std::string url;  ///< the key endpoint
    std::string projectName;
    std::string dataPath;  ///< the folder that a save archive packs
};

/// One storage request; the key endpoint's reply has the same shape. It holds a credential: never log it.
struct CosArgs {
    enum class Type { Data, CrashLog, User, BugData };

    CosArgs() = default;
    CosArgs(const CosArgsConfig& config, Type kind)
        : region(config.region), bucket(config.bucket), url(config.url), type(kind), projectName(config.projectName) {}

    /// What the temporary key is asked for.
    std::string GetAccessPath() const;
    std::string PutCosBytes(std::int64_t time) const;
    std::string GetCosBytes(std::int64_t time) const;

    /// Whether the union id names an object of this player alone. Logs why not.
    bool CheckOwner() const;
    /// Sets `cosPath` and `updateFilePath`.
    void NameObject();
    /// Fixed for the archives; the caller's `updateFilePath` for the user record.
    std::string UploadFile() const;

    std::string secretid, secretkey, token;
    std::string region = CosConst::kMainlandRegion;
    std::string bucket = Settings::Text("cloud.main.bucket");
    std::string url;  ///< empty for the main key endpoint
    Type type = Type::Data;
    std::string projectName;
    std::string cosPath;
    int expire_time = 0, start_time = 0;
    std::string savePathDir, savedFileName;  ///< where a download goes; empty for the default
    std::string updateFilePath;              ///< the file to upload
    std::string unionID;
    std::string otherStr;  ///< the key endpoint's whole reply
    std::string err_msg;
    int err_code = 0;
    bool showLoading = true;

    JSON_FIELDS(secretid, secretkey, token, region, bucket, url, type, projectName, cosPath, expire_time, start_time,
                savePathDir, savedFileName, updateFilePath, unionID, otherStr, err_msg, err_code, showLoading)
};

/// The body of a key request.
struct COSPostData {
    static std::string GetBytes(std::int64_t time, const std::string& openid, const std::string& type);

    /// Base64 of AES-ECB, and back. The empty text stays empty. Both throw `Crypto::CipherError`.
    static std::string AesEncrypt_ECB(std::string_view str, std::string_view key);
    static std::string AesDecrypt_ECB(std::string_view str, std::string_view key);

    std::string action, credential;
    JSON_FIELDS(action, credential)
};
