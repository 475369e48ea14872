#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/action.h"

/// The tool box: the app, the device and what the phone's side does for us.
namespace V_SDK::Tools {

/// Whether the system's language is Chinese, in either script.
bool IsChinese();
/// The name of this platform's resource folders.
std::string GetPlatformName();
/// The developer switch, which nothing turns on.
constexpr bool IsDev() {
    return false;
}
inline std::string GetEngineBuildVersion() {
    return {};
}
/// "R." (downloaded) or "L." (shipped) and the date of the newer configuration; empty when none is shipped.
std::string GetConfigVersion(bool update = false);

std::string GetAppVersion();
std::string GetAppVersionCode();
std::int64_t GetAppStartTime();
int StartCount();
int GameTotalTime();

/// 32 hexadecimal digits for this installation, kept in three places. Copies that disagree give a fresh id.
std::string GetDeviceID();
std::string GetIdfa();
/// The advertising id that the phone last reported.
std::string& IOSADFA();
/// The MD5 of the analytics device id, whose source the analytics layer sets.
std::string GetTkID();
void SetAnalyticsIdSource(std::function<std::string()> source);

int GetDiskFreeSpace();
bool isAppInstalled(const std::string& packageName);
std::string GetPermisions();
void RequestPermissions(const std::string& permissions);
bool IsNotificationOpen();
void OpenNotificationSetting();
void CopyToClipboard(const std::string& input);
void InitSelfCrash();
void TestCrash();
void ExitGame();
void ReStart();

/// A second alert takes over the answer of one that is still open.
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn = {}, Engine::Action btnOneCall = {}, Engine::Action btnTwoCall = {});
/// For the facade, which receives the pressed button as "1" or "2".
void AnswerAlert(std::string_view button);

/// Opens the store's leisure page through the hook of its advert manager, in builds that have one.
void OppoLeisureSubject();
void SetLeisureSubjectHook(Engine::Action jumpLeisureSubject);
/// These two have no effect on any channel of this build.
inline void OpenRater() {}
inline void V_UnZip(std::string_view /*sPath*/, std::string_view /*sDestination*/) {}

}  // namespace V_SDK::Tools
