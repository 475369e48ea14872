#include "services/maker/cloud/cos_operations.h"

#include <filesystem>

#include "core/io/file_util.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/log.h"
#include "core/sdk/user_data.h"
#include "core/util/conversions.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "services/maker/cloud/cos_client.h"
#include "services/maker/cloud/cos_tips.h"
#include "services/maker/cloud/cos_token.h"

using namespace Engine;
using namespace Velmora::Core;

namespace {

using Kind = CosResponse::Kind;

constexpr const char* kNoToken = "GetToken fail";

/// `operation` begins the log line's tag, and `key` is the analytics parameter.
void ReportFailure(const CosResponse& response, const std::string& operation, const char* key,
                   void (*log)(std::string_view, std::string_view) = Log::e) {
    const bool isClient = response.kind == Kind::ClientError;
    const std::string code = isClient ? std::to_string(response.clientCode) : response.serviceCode;
    log(operation + (isClient ? " Error clientEx" : " Error serverEx"),
        fmt::format("code:{}  msg:{}", code, response.message));
    CosAnalytics::CosExc(key, response.message);
}

CosHeadRet HeadResult(const CosResponse& response) {
    if (response.kind == Kind::Success) return {};
    if (response.kind == Kind::Unsuccessful) {
        LogInfo("查询数据失败");
    } else if (response.status == CosHeadRet::kNotFound) {
        LogInfo("未查询到数据");
    } else {
        ReportFailure(response, "Head", "CosHead");
    }
    return {response.status, response.kind == Kind::ClientError ? response.clientCode : 0, response.message};
}

CosRet DownloadFailure(const CosResponse& response) {
    if (response.kind == Kind::Unsuccessful) {
        LogInfo("未发现有可下载数据");
        return {response.status, response.message};
    }
    ReportFailure(response, "GetData", "CosGet", Log::w);
    if (response.kind == Kind::ClientError) return {-1, response.message};
    const int code = EngineExtensions::ToInt(response.serviceCode, -1);
    return {code == -1 || code == 0 ? response.status : code, response.message};
}

CosRet SaveDownload(const CosResponse& response, const std::string& file) {
    if (response.kind != Kind::Success) return DownloadFailure(response);
    if (const std::error_code error = ReplaceFile(file, response.body)) {
        CosResponse failure;
        failure.message = error.message();
        return DownloadFailure(failure);
    }
    LogInfo("下载数据成功");
    return {};
}

void FinishUpload(const CosResponse& response, const std::string& publicUrl, const CosAction& putAction) {
    if (response.kind == Kind::Success) {
        LogInfo("上传数据成功");
        CosRet success;
        success.putFullUrl = publicUrl;
        Run(putAction, success);
    } else if (response.kind == Kind::Unsuccessful) {
        LogInfo("上传数据失败!");
        Run(putAction, CosHeadRet(response.status, 0, response.message));
    } else {
        ReportFailure(response, "CosPutData", "CosPut");
        Run(putAction,
            CosRet(response.kind == Kind::ClientError ? response.clientCode : response.status, response.message));
    }
}

void Head_Editor(const CosXml& client, const CosArgs& args, const CosHeadAction& headAction) {
    CosTips::ShowLoading("正在查询…", args.showLoading);
    LogInfo("开始查询数据");
    client.HeadObject(args.bucket, args.cosPath,
                      [=](const CosResponse& response) { Run(headAction, HeadResult(response)); });
}

void GetData_Xml(const CosXml& client, const CosArgs& args, const CosAction& getAction) {
    CosTips::ShowLoading("正在下载…", args.showLoading);
    const std::string folder = args.savePathDir.empty() ? CosConst::downlocalDir() : args.savePathDir;
    const std::string file = folder + "/" + (args.savedFileName.empty() ? CosConst::localFileName : args.savedFileName);
    LogInfo("开始下载数据:{},{},{}", args.bucket, args.cosPath, file);
    client.GetObject(args.bucket, args.cosPath,
                     [=](const CosResponse& response) { Run(getAction, SaveDownload(response, file)); });
}

void PutObject_Xml(const CosXml& client, const CosArgs& args, const std::string& bytes, const CosAction& putAction) {
    CosTips::ShowLoading("正在上传…", args.showLoading);
    if (bytes.empty()) {
        const CosRet failure(-1, "CosPutData Data is NULL");
        Log::e(failure.msg);
        return Run(putAction, failure);
    }
    LogInfo("开始上传数据:{},{},{}", args.bucket, args.cosPath, args.updateFilePath);
    const std::string url = client.PublicUrl(args.bucket, args.cosPath);
    client.PutObject(args.bucket, args.cosPath, bytes,
                     [=](const CosResponse& response) { FinishUpload(response, url, putAction); });
}

}  // namespace

void CosHeadData::Head(const CosArgs& args, const CosHeadAction& headAction) {
    CosToken::GetToken(args, "get", [=](const std::optional<CosArgs>& keyed) {
        if (!keyed) return Run(headAction, CosHeadRet(0, -1, kNoToken));
        Head_Editor(CosXmlFactory::GetCosXml(*keyed), *keyed, headAction);
    });
}

void CosGetData::GetData(const CosArgs& args, const CosAction& getAction) {
    CosToken::GetToken(args, "get", [=](const std::optional<CosArgs>& keyed) {
        if (!keyed) return Run(getAction, CosRet(-1, kNoToken));
        GetData_Xml(CosXmlFactory::GetCosXml(*keyed), *keyed, getAction);
    });
}

void CosPutData::PutObject(const CosArgs& args, const CosAction& putAction) {
    std::error_code ignored;
    if (args.type == CosArgs::Type::User && !std::filesystem::exists(args.updateFilePath, ignored))
        UserData::GetData().SetTkId(V_SDK::Tools::GetTkID());
    // Read now: during the key exchange a bug report, which is public, could be packed over by the private saves.
    const std::string bytes = FileUtil::ReadFileByPathToByte(args.UploadFile()).value_or("");
    CosToken::GetToken(args, "put", [=](const std::optional<CosArgs>& keyed) {
        if (!keyed) return Run(putAction, CosRet(-1, kNoToken));
        PutObject_Xml(CosXmlFactory::GetCosXml(*keyed), *keyed, bytes, putAction);
    });
}
