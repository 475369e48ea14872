#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/runtime.h"

namespace Engine {

/// What players and figures share: named clips, and a step in each frame in which the component runs.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    bool HasClip(std::string_view name) const { return FindClip(m_Clips, name) != nullptr; }
    /// 0 for a clip that it lacks.
    float ClipLength(std::string_view name) const;
    float Speed() const { return m_Speed; }
    /// 0 holds the pose. Clips do not play backwards.
    void SetSpeed(float speed) { m_Speed = std::max(speed, 0.f); }
    /// Draws its slow clips (those that name a `drawRate`) at most that many times a second, such as while a close-up
    /// covers most of them; their time runs on as before. 0 gives them back their own rates.
    void SetSlowRate(float drawsPerSecond) { m_SlowRate = std::max(drawsPerSecond, 0.f); }

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnCreate() override;

protected:
    /// A place in a clip.
    struct Playhead {
        const Clip* clip = nullptr;
        bool loops = false;
        bool isOver = false;
        double time = 0;
        std::size_t nextCue = 0;
        /// Differs for each play, so that a step notices when an event has started something else.
        int serial = 0;
        /// When a slow clip's pose is next shown.
        SlowPace pace;

        bool IsPlaying() const { return clip && !isOver; }
        void Start(const Clip* next, bool looping) { *this = {next, looping, false, 0, 0, serial + 1}; }
    };

    virtual void Step(float seconds) = 0;
    /// Whether a step would change anything.
    virtual bool IsMoving() const = 0;
    /// Brings the nodes in line with the playheads.
    virtual void ShowPose() = 0;
    /// Moves on, shows the pose and fires the events passed. True when the clip reached its end undisturbed.
    bool Advance(Playhead& head, float seconds);
    /// Logs an error and gives null when there is no such clip.
    const Clip* RequireClip(std::string_view name) const;

    std::vector<Channel> m_Channels;
    std::vector<Clip> m_Clips;
    std::string m_DefaultClip;

private:
    friend class AnimationSystem;

    float m_Speed = 1;
    float m_SlowRate = 0;
};

}  // namespace Engine
