#pragma once

#include <string>
#include <utility>
#include <vector>

/// Tells which advert campaign led to this installation. The store's referrer carries the details, enciphered.
namespace GooglePlayInstallReferrer {

/// The argument of the service event `InstallReferrer`.
using Campaign = std::vector<std::pair<std::string, std::string>>;

/// Asks the plugin for the referrer a second later.
void Init();
inline void OnAfterSceneLoadRuntimeMethod() { Init(); }
void GetInstallReferrer();
/// Reports the campaign, once for an installation. A flawed referrer is logged and leaves no mark.
void Parse(const std::string& referrer);

}  // namespace GooglePlayInstallReferrer

/// Passes the campaign on to Firebase, in builds that carry it.
namespace InstallReferrerSend {

void SetInstallReferrerInfo(GooglePlayInstallReferrer::Campaign dic);
/// User properties are held back until this is set.
bool& IsFirebaseStarted();

}  // namespace InstallReferrerSend
