#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

namespace Engine {

/// A cut-out puppet: the sprites below its node, moved by clips on two tracks. Track 1 overrides track 0, which
/// overrides the skin; whatever none of them names goes back to rest. It stands still while hidden.
class Figure : public Animator {
public:
    static constexpr int kTracks = 2;

    static void Describe(Type<Figure>& type);

    /// Replaces what the track plays and has queued. `onEnd` runs at the end of each pass, unless replaced before.
    void Play(int track, std::string_view clip, bool loop, Action onEnd = {});
    /// Follows what is on the track, `delay` seconds after that began; with no delay, when its pass ends.
    void Queue(int track, std::string_view clip, bool loop, float delay = 0, Action onEnd = {});
    std::string_view CurrentClip(int track) const;

    /// Shows at once. An empty name is the figure as drawn.
    void SetSkin(std::string_view name);
    /// Multiplies the colour of every part.
    void SetTint(Color tint);
    Color Tint() const { return m_Tint; }

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnEnable() override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loops = false;
        float delay = 0;
        Action onEnd;
    };
    struct Track {
        Playhead head;
        double age = 0;
        Action onEnd;
        std::deque<Entry> queue;
    };

    void Step(float seconds) override;
    bool IsMoving() const override;
    void ShowPose() override;
    void Start(Track& track, Entry entry);
    void PlayOnce(std::string_view clip) { Play(0, clip, false); }
    void PlayLooping(std::string_view clip) { Play(0, clip, true); }

    std::array<Track, kTracks> m_Tracks;
    std::vector<Clip> m_Skins;
    std::string m_SkinName;
    Color m_Tint = kWhite;
    float m_BlendSeconds = 0.15f;
    float m_BlendLeft = 0;
    bool m_HasStepped = false;
    /// One for each channel.
    std::vector<float> m_Shown, m_BlendFrom;
};

}  // namespace Engine
