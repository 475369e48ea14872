#include "core/sdk/platform.h"

#include "core/sdk/android_java_class_mgr.h"
#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "engine/global.h"

namespace V_SDK::Platform {
namespace {

struct Flags {
    bool isKwz = false;
    bool isZudiOverseas = false;
    PlatformEnum platform = PlatformEnum::KWZ;
};

}  // namespace

bool IsRuntimeAndroid() {
    return Engine::Bridge::HasClass(AndroidJavaClassMgr::kPluginClass);
}
bool IsGooglePlay() {
    return Tools::GetChannelID() == ChannelID::GooglePlay;
}
bool IsDebug() {
    return Tools::IsDev();
}

bool IsKwz() {
    return Engine::Global<Flags>().isKwz;
}
void SetIsKwz(bool value) {
    Engine::Global<Flags>().isKwz = value;
}
bool IsZudi_overseas() {
    return Engine::Global<Flags>().isZudiOverseas;
}
void SetIsZudi_overseas(bool value) {
    Engine::Global<Flags>().isZudiOverseas = value;
}
PlatformEnum GetPlatformEnum() {
    return Engine::Global<Flags>().platform;
}

void SetPlatformEnum(PlatformEnum value) {
    Engine::LogInfo("===设置PlatformEnum:{}", Engine::EnumName(value));
    Engine::Global<Flags>().platform = value;
}

}  // namespace V_SDK::Platform
