#pragma once

#include <string>
#include <string_view>

#include "core/sdk/device_tools.h"
#include "core/sdk/text_tools.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "services/publisher/analytics/talking_data.h"

// What code written for other platforms calls. On this one, it has no effect.

namespace DeviceInfo_IOS {

inline void showLoading(std::string_view /*title*/, std::string_view /*msg*/) {}
inline void hideLoading() {}
inline void ShowPrivacy(std::string_view /*title*/, std::string_view /*content*/, std::string_view /*protocol*/,
                        std::string_view /*button*/) {}
inline void ShowPrivacyWeb(std::string_view /*url*/) {}
inline bool IsMessageNotificationServiceOpen() {
    return true;
}
inline void OpenNotification() {}
inline std::string GetBundleVersion_IOS() {
    return {};
}
inline std::string GetAppInfo() {
    return {};
}
inline void V_ShowAlert(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*oneButton*/,
                        std::string_view /*twoButton*/) {}
inline void V_UnZip(std::string_view /*path*/, std::string_view /*destination*/) {}
inline void V_CopyTextToClipboard(std::string_view) {}
inline std::string V_GetIdfa() {
    return "xx3sdf3jf834cie93kd93";
}
inline bool v_IsDev() {
    return true;
}
inline void v_CallCrash() {}
inline void v_exit() {}
inline void v_Rater() {}
inline void v_DeviceInfo() {}

}  // namespace DeviceInfo_IOS

namespace TalkingData_iOS {

inline void Init(std::string_view /*appId*/, std::string_view /*channelId*/) {}
inline void OnEvent(std::string_view /*eventId*/, const AnalyticsParameters&) {}
inline void SetGlobalKV(std::string_view /*key*/, const AnalyticsValue&) {}
inline void RemoveGlobalKV(std::string_view /*key*/) {}
inline std::string GetDeviceId() {
    return V_SDK::Tools::md5(V_SDK::Tools::GetDeviceID());
}

}  // namespace TalkingData_iOS

/// The audio source of a mini-game platform. It keeps its values and plays nothing.
class OppoAudioSource : public Engine::Component {
public:
    void CreateAudio() {}
    void doPlay() {}
    void SetLoop(bool) {}
    void Play(std::string_view /*soundName*/ = {}) {}
    void Pause() {}
    void Stop() {}
    void Destroy() {}

    Engine::Tween FadeVolume(float endValue, float duration) {
        return Engine::Tweens::Value(
            this, [this] { return volume; }, endValue, duration, [this](float value) { volume = value; });
    }
    void KillTweens(bool complete) {
        if (complete) Engine::Tweens::Complete(this);
        Engine::Tweens::Kill(this);
    }

    std::string soundName;
    float volume = 1;
    bool loop = false;
    bool isPlaying = false;
    bool isCanPlay = false;
    Engine::Action onEnded;
};
