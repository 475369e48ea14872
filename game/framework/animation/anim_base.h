#pragma once

#include <string_view>
#include <vector>

#include "game/framework/game_base.h"

namespace Engine {
class AnimationPlayer;
}

namespace Hollowmere {

/// The operations that a clip's events call.
class ClipEventReceiver : public Component {
public:
    static void Describe(Type<ClipEventReceiver>& type);

    /// The callback stays stored, and runs again on every later end.
    void AnimEnd();
    void DoShake();
    void PlaySound(std::string_view name);
    void PlayEffectNoSuccession(std::string_view name);

    EventTrigger m_CompleteCall;

protected:
    Action m_callback;
};

/// Starts a player's default clip, and calls back when the clip's event calls `AnimEnd`.
class AnimBase : public ClipEventReceiver {
public:
    static void Describe(Type<AnimBase>& type);

    void PlayAnim(Action callback);
    void Play();

    AnimationPlayer* m_anim = nullptr;
};

/// Answers the events of a clip that is started by other means.
class AnimatorBase : public ClipEventReceiver {
public:
    static void Describe(Type<AnimatorBase>& type);

    /// Only stores the callback.
    void PlayAnim(Action callback) { m_callback = std::move(callback); }
    void AnimatormPlayCallback(int index);

    std::vector<EventTrigger> m_PlayCall;
};

/// Plays a hotspot's clip with all touch blocked.
class EngineAnimComponent : public GameBase {
public:
    static void Describe(Type<EngineAnimComponent>& type);

    /// Calls back on the clip's `AnimEnd`; failing that, when the clip is over, or at once when there is none.
    void PlayAnim(Action callback);

    AnimBase* m_Anim = nullptr;
};

}  // namespace Hollowmere
