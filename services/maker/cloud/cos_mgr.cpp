#include "services/maker/cloud/cos_mgr.h"

#include "core/crypto/encoding.h"
#include "core/io/file_util.h"
#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/user_data.h"
#include "core/time/time_mgr.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "services/maker/channels.h"
#include "services/maker/cloud/cos_operations.h"
#include "services/maker/cloud/cos_tips.h"

using namespace Velmora::Core;
using Engine::LogInfo;
using Engine::Run;

namespace {

constexpr float kLoadingTimeout = 30;
constexpr const char* kNotStarted = "Cos 未初始化";

std::string DecodedSetting(std::string_view key) {
    return Velmora::Crypto::FromBase64(Settings::Text(key)).value_or("");
}

}  // namespace

void CosMgr::Init(CosProjectName projectName, const std::string& dataPath, CosRegionType regionType) {
    if (cosArgsConfig) return;
    CosArgsConfig& config = cosArgsConfig.emplace();
    config.projectName = Engine::EnumName(projectName);
    config.dataPath = dataPath;
    config.region = regionType == CosRegionType::EN ? CosConst::kHongKongRegion : CosConst::kMainlandRegion;
    if (regionType == CosRegionType::EN) {
        config.bucket = Settings::Text("cloud.hongKong.bucket");
        config.url = DecodedSetting("cloud.hongKong.keyUrlBase64");
    } else if (projectName == CosProjectName::tidewater) {
        config.bucket = Settings::Text("cloud.firstProject.bucket");
        config.url = DecodedSetting("cloud.firstProject.keyUrlBase64");
    } else {
        config.bucket = Settings::Text("cloud.main.bucket");
        config.url = Settings::Text("cloud.main.keyUrl");
    }
}

void CosMgr::Init(CosProjectName projectName) {
    Init(projectName, FileUtil::PersistentPath("velmora"),
         IsInternationalChannel() ? CosRegionType::EN : CosRegionType::CN);
}

template <class Action>
Action CosMgr::HidingLoading(Action action) {
    AddTimerHideLoading();
    return [this, action = std::move(action)](const auto& result) {
        RemoveHideLoading();
        Run(action, result);
    };
}

void CosMgr::HeadData(const std::string& unionID, CosHeadAction headAction, bool showLoading) {
    if (CheckInit())
        CosHeadData::Head(MakeArgs(CosArgs::Type::Data, unionID, showLoading), HidingLoading(std::move(headAction)));
}

void CosMgr::GetData(const std::string& unionID, CosAction getAction, bool showLoading) {
    if (CheckInit())
        CosGetData::GetData(MakeArgs(CosArgs::Type::Data, unionID, showLoading), HidingLoading(std::move(getAction)));
}

void CosMgr::PutData(const std::string& unionID, CosAction putAction, bool showLoading) {
    if (CheckInit())
        CosPutData::PutObject(MakeArgs(CosArgs::Type::Data, unionID, showLoading), HidingLoading(std::move(putAction)));
}

void CosMgr::PutLogData(const std::string& unionID, CosAction putAction) {
    if (CheckInit())
        CosPutData::PutObject(MakeArgs(CosArgs::Type::CrashLog, unionID, true), HidingLoading(std::move(putAction)));
}

void CosMgr::PutUser() {
    if (CheckInit()) CosPutData::PutObject(MainUserArgs(), nullptr);
}

void CosMgr::GetUser(const CosAction& getAction) {
    if (!CheckInit()) return;
    const CosArgs args = MainUserArgs();
    LogInfo("====TkID:{}", args.unionID);
    CosGetData::GetData(args, getAction);
}

void CosMgr::HeadUser(CosHeadAction headAction) {
    if (!CheckInit()) return Run(headAction, CosHeadRet(-1, -1, kNotStarted));
    CosHeadData::Head(MakeArgs(CosArgs::Type::User, V_SDK::Tools::GetTkID(), true),
                      HidingLoading(std::move(headAction)));
}

void CosMgr::PutBugData(const CosAction& putAction) {
    if (!CheckInit()) return Run(putAction, CosRet(-1, kNotStarted));
    CosArgs args = MakeArgs(CosArgs::Type::BugData, UserData::GetData().deviceID.value_or(""), false);
    args.bucket = DecodedSetting("cloud.bugData.bucketBase64");
    args.region = DecodedSetting("cloud.bugData.regionBase64");
    args.url = DecodedSetting("cloud.bugData.keyUrlBase64");
    CosPutData::PutObject(args, putAction);
}

void CosMgr::AddTimerHideLoading() {
    const TimeCallback hide(this, &CosMgr::RemoveHideLoading);
    TimeMgr::Instance()->RemoveTask(hide);
    TimeMgr::Instance()->AddTask(kLoadingTimeout, false, hide);
}

void CosMgr::RemoveHideLoading() {
    CosTips::HideLoading();
    TimeMgr::Instance()->RemoveTask({this, &CosMgr::RemoveHideLoading});
}

bool CosMgr::CheckInit() const {
    if (!cosArgsConfig) LogInfo("Cos 还未 初始化!");
    return cosArgsConfig.has_value();
}

CosArgs CosMgr::MakeArgs(CosArgs::Type type, const std::string& unionID, bool showLoading) const {
    CosArgs args(*cosArgsConfig, type);
    args.unionID = unionID;
    args.showLoading = showLoading;
    return args;
}

CosArgs CosMgr::MainUserArgs() const {
    CosArgs args = MakeArgs(CosArgs::Type::User, V_SDK::Tools::GetTkID(), false);
    args.bucket = Settings::Text("cloud.main.bucket");
    args.region = CosConst::kMainlandRegion;
    args.url = Settings::Text("cloud.main.keyUrl");
    args.savePathDir = FileUtil::PersistentPath("velmora");
    args.savedFileName = "velmora.data";
    args.updateFilePath = args.savePathDir + "/" + args.savedFileName;
    return args;
}
