#include "core/sdk/device_tools.h"

#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "core/sdk/android_java_class_mgr.h"
#include "core/sdk/text_tools.h"
#include "core/sdk/time_tools.h"
#include "core/sdk/user_data.h"
#include "core/util/conversions.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/prefs.h"

namespace V_SDK::Tools {
namespace {

constexpr std::string_view kDeviceIdKey = "velmora_device";
constexpr int kDeviceIdSeedLetters = 24;

struct State {
    std::optional<std::string> appVersion;
    std::optional<std::string> appVersionCode;
    std::optional<std::string> permisions;
    std::string strCfgVersion;
    std::string advertisingId;
    std::function<std::string()> analyticsId;
    Engine::Action alertButtons[2];
    Engine::Action jumpLeisureSubject;
};

State& GetState() {
    return Engine::Global<State>();
}
AndroidJavaClassMgr& Plugin() {
    return AndroidJavaClassMgr::Instance();
}

std::string AskOnce(std::optional<std::string>& cache, std::string (AndroidJavaClassMgr::*ask)() const) {
    if (!cache) cache = (Plugin().*ask)();
    return *cache;
}

struct ConfigStamp {
    std::int64_t _time = 0;  ///< milliseconds

    JSON_FIELDS(_time)
};

std::int64_t ConfigTime(std::string_view json) {
    return Velmora::Core::JsonUtil::FromJson<ConfigStamp>(json).value_or(ConfigStamp{})._time;
}

}  // namespace

bool IsChinese() {
    return Engine::GetHost().SystemLanguage().starts_with("zh");
}

std::string GetPlatformName() {
    return std::string(Engine::ArchiveFormat::kPlatform);
}

std::string GetConfigVersion(bool update) {
    std::string& version = GetState().strCfgVersion;
    if (!version.empty() && !update) return version;

    const std::int64_t remote = ConfigTime(FileUtil::ReadFile("config/configfiles.json"));
    const std::int64_t shipped = ConfigTime(Engine::Assets::ResourceText("cfg_data/configfiles").value_or(""));
    version.clear();
    if (shipped != 0) {
        version = (shipped < remote ? "R." : "L.") +
                  DateTimeExtension::Format(GetDateTime(std::max(remote, shipped) / 1000, true), "MMdd.HHmm");
    }
    return version;
}

std::string GetAppVersion() {
    return AskOnce(GetState().appVersion, &AndroidJavaClassMgr::GetAppVer);
}
std::string GetAppVersionCode() {
    return AskOnce(GetState().appVersionCode, &AndroidJavaClassMgr::GetAppVersionCode);
}
std::int64_t GetAppStartTime() {
    return Plugin().GetStartTime();
}
int StartCount() {
    return Velmora::Core::UserData::GetData().startCount;
}
int GameTotalTime() {
    return Velmora::Core::UserData::GetData().gameTotalTime;
}

std::string GetDeviceID() {
    std::vector<std::string> files{FileUtil::PersistentPath("device")};
    if (const std::string internal = Plugin().GetInternalPath(); !internal.empty())
        files.push_back(internal + "/device");

    std::string filed;
    for (const std::string& file : files) {
        if (filed.empty()) filed = FileUtil::ReadFileByPath(file);
    }
    std::string id = Engine::Prefs::GetString(kDeviceIdKey);
    if (!id.empty() && id == filed) return id;

    if (id.empty() || !filed.empty()) {
        id = md5(RandomString(kDeviceIdSeedLetters, true));
        Engine::Prefs::SetString(kDeviceIdKey, id);
    }
    for (const std::string& file : files) FileUtil::WriteFileByPath(file, id);
    return id;
}

std::string GetIdfa() {
    return Plugin().GetUUID();
}
std::string& IOSADFA() {
    return GetState().advertisingId;
}

std::string GetTkID() {
    const auto& source = GetState().analyticsId;
    return md5(source ? source() : std::string());
}

void SetAnalyticsIdSource(std::function<std::string()> source) {
    GetState().analyticsId = std::move(source);
}

int GetDiskFreeSpace() {
    return EngineExtensions::ToInt(Plugin().GetFreeSpace());
}

bool isAppInstalled(const std::string& packageName) {
    const bool installed = Plugin().isAppInstalled(packageName);
    Engine::LogInfo("{}{}", installed ? "安装了" : "未安装", packageName);
    return installed;
}

std::string GetPermisions() {
    return AskOnce(GetState().permisions, &AndroidJavaClassMgr::GetPermisions);
}

void RequestPermissions(const std::string& permissions) {
    if (!permissions.empty()) Plugin().RequestPermissions(permissions);
}

bool IsNotificationOpen() {
    return Plugin().IsMessageNotificationServiceOpen();
}
void OpenNotificationSetting() {
    Plugin().OpenNotification();
}
void CopyToClipboard(const std::string& input) {
    Plugin().CopyTextToClipboard(input);
}
void InitSelfCrash() {
    Plugin().InitSelfCrash();
}
void TestCrash() {
    Plugin().TestCrash();
}
void ExitGame() {
    Plugin().ExitGame();
}
void ReStart() {
    Plugin().ReStart();
}

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, Engine::Action btnOneCall, Engine::Action btnTwoCall) {
    GetState().alertButtons[0] = std::move(btnOneCall);
    GetState().alertButtons[1] = std::move(btnTwoCall);
    Plugin().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

void AnswerAlert(std::string_view button) {
    if (button == "1") Engine::Run(GetState().alertButtons[0]);
    if (button == "2") Engine::Run(GetState().alertButtons[1]);
}

void OppoLeisureSubject() {
    try {
        Engine::Run(GetState().jumpLeisureSubject);
    } catch (const std::exception& error) {
        Engine::LogError("jumpLeisureSubject Exception msg:{}", error.what());
    }
}

void SetLeisureSubjectHook(Engine::Action jumpLeisureSubject) {
    GetState().jumpLeisureSubject = std::move(jumpLeisureSubject);
}

}  // namespace V_SDK::Tools
