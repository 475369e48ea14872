#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"

namespace Engine {

/// Plays one named clip at a time, chosen by code or by bool parameters. What a clip changed stays when it ends.
/// Hiding the node stops the clip; one started while hidden waits at its first frame.
class AnimationPlayer : public Animator {
public:
    static void Describe(Type<AnimationPlayer>& type);

    /// The default clip. Like the next, always from the start.
    void Play();
    void Play(std::string_view clip);
    /// Shows the default clip's last frame, with no events.
    void ShowLastFrame();
    void Stop();
    bool IsPlaying() const { return m_Head.IsPlaying(); }
    std::string_view DefaultClip() const;
    /// The clip that plays or played last.
    std::string_view CurrentClip() const;

    bool GetBool(std::string_view name) const { return m_TrueBools.contains(name); }
    void SetBool(std::string_view name, bool value);

    void Check(DataCheck& check) const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Step(float seconds) override;
    bool IsMoving() const override { return IsPlaying(); }
    void ShowPose() override;
    /// Empty when no rule holds.
    std::string_view ClipForBools() const;

    Playhead m_Head;
    bool m_PlaysWhenShown = false;
    /// Parameter and clip; the first whose parameter is true wins.
    std::vector<std::pair<std::string, std::string>> m_Rules;
    std::set<std::string, std::less<>> m_TrueBools;
};

}  // namespace Engine
