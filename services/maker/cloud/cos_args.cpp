#include "services/maker/cloud/cos_args.h"

#include <algorithm>

#include "core/crypto/aes.h"
#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "core/sdk/time_tools.h"
#include "core/sdk/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

using namespace Engine;
using namespace Velmora::Core;

namespace {

constexpr std::string_view kNoOwner = "用户唯一标识为空";

}

std::string CosConst::path() {
    return FileUtil::PersistentPath("cos_temp");
}

std::string CosArgs::GetAccessPath() const {
    const std::string kind = ToLower(EnumName(type));
    if (type == Type::BugData || type == Type::User) return kind;
    if (unionID.empty()) {
        WriteLog(LogLevel::Error, kNoOwner);
        return {};
    }
    // The first product has a mainland bucket to itself.
    if (Contains(bucket, EnumName(CosProjectName::tidewater)) && region != CosConst::kHongKongRegion) return unionID;
    return (projectName.empty() ? "" : projectName + "/") + kind + "/" + unionID;
}

std::string CosArgs::PutCosBytes(std::int64_t time) const {
    return COSPostData::GetBytes(time, GetAccessPath(), "put");
}
std::string CosArgs::GetCosBytes(std::int64_t time) const {
    return COSPostData::GetBytes(time, GetAccessPath(), "get");
}

bool CosArgs::CheckOwner() const {
    // A bug report is named by its time too, and is never read back.
    if (unionID.empty() && type != Type::BugData) {
        WriteLog(LogLevel::Error, kNoOwner);
        return false;
    }
    const bool isPlain =
        unionID != "." && !Contains(unionID, "..") &&
        std::ranges::none_of(unionID, [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7f; });
    if (!isPlain) LogError("CosArgs: the union id cannot be a part of an object's path");
    return isPlain;
}

void CosArgs::NameObject() {
    const std::string time = V_SDK::Tools::GetStringTime("yyyyMMddHHmmss");
    cosPath = GetAccessPath();
    switch (type) {
        case Type::Data: cosPath += "/clouddata.zip"; break;
        case Type::CrashLog: cosPath += "/logdata" + time + ".zip"; break;
        case Type::User: cosPath += "/" + unionID + ".txt"; break;
        case Type::BugData: cosPath += "/" + unionID + "_" + time + ".zip"; break;
    }
    updateFilePath = UploadFile();
}

std::string CosArgs::UploadFile() const {
    using namespace CosConst;
    if (type == Type::User) return updateFilePath;
    return type == Type::CrashLog ? putlogPath() + "/" + putlogFileName : putdataPath() + "/" + putdataFileName;
}

std::string COSPostData::GetBytes(std::int64_t time, const std::string& openid, const std::string& type) {
    const std::string claim = fmt::format("{}:{}:{}", Settings::Text("cloud.credentialPrefix"), time, openid);
    return JsonUtil::ToJson(COSPostData{type, AesEncrypt_ECB(claim, UserData::RecordKey())});
}

std::string COSPostData::AesEncrypt_ECB(std::string_view str, std::string_view key) {
    return UserData::AesEncrypt_ECB(str, key).value_or("");
}
std::string COSPostData::AesDecrypt_ECB(std::string_view str, std::string_view key) {
    return JsonUtil::AesDecrypt_ECB(str, key).value_or("");
}
