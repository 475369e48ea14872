#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Tells which advert campaign led to this installation. The store's referrer carries the details, enciphered.
namespace GooglePlayInstallReferrer {

/// The argument of the service event `InstallReferrer`.
using Campaign = std::vector<std::pair<std::string, std::string>>;

/// Asks the plugin for the referrer a second later.
void Init();
inline void OnAfterSceneLoadRuntimeMethod() {
    Init();
}
void GetInstallReferrer();
/// Reports the campaign, once for an installation. A flawed referrer is logged and leaves no mark.
void Parse(const std::string& referrer);

// Each logs a flaw in its input and gives nothing.
std::optional<std::string> HexStringToBytes(std::string_view hex);
/// AES-GCM; the ciphertext ends in its tag.
std::optional<std::string> Decrypt(std::string_view ciphertext, std::string_view nonce, std::string_view key);

}  // namespace GooglePlayInstallReferrer

/// Passes the campaign on to Firebase, in builds that carry it.
namespace InstallReferrerSend {

void SetInstallReferrerInfo(GooglePlayInstallReferrer::Campaign dic);
/// User properties are held back until this is set.
bool& IsFirebaseStarted();

}  // namespace InstallReferrerSend
