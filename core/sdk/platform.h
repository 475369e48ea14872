#pragma once

namespace V_SDK {

enum class PlatformEnum { KWZ, IOS_cn, IOS_GP, Zudi_cn, Other };

/// Questions about the build, so that callers test neither the machine nor the build settings themselves.
namespace Platform {

// The services follow the rules of the Android build everywhere; the desktop answers for the phone's side.
constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsiOS() {
    return false;
}
constexpr bool IsWebGL() {
    return false;
}
constexpr bool IsEditor() {
    return false;
}
constexpr bool IsKWZQuick() {
    return false;
}
constexpr bool IsBugly() {
    return false;
}
constexpr bool IsTalkingData() {
    return false;
}
constexpr bool IsUmeng() {
    return false;
}
constexpr bool IsBeacon() {
    return false;
}
constexpr bool IsZudi() {
    return false;
}

/// Whether something answers for the phone's plugin.
bool IsRuntimeAndroid();
bool IsGooglePlay();
/// Follows the developer switch, not the build settings' debug mark.
bool IsDebug();

/// Set by the publisher's start-up hook.
bool IsKwz();
void SetIsKwz(bool value);
bool IsZudi_overseas();
void SetIsZudi_overseas(bool value);
PlatformEnum GetPlatformEnum();
void SetPlatformEnum(PlatformEnum value);

}  // namespace Platform
}  // namespace V_SDK
