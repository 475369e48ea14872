#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a clip of its own and any number of one-shots over it. It never starts by itself, and stops when it is
/// disabled or destroyed.
class AudioSource : public Component {
public:
    const ClipRef& Clip() const { return m_Clip; }
    /// Another clip stops the one that was playing or paused.
    void SetClip(ClipRef clip);
    /// Holds from the next start on.
    void SetLoop(bool loop) { m_IsLooping = loop; }
    float Volume() const { return m_Settings.volume; }
    /// The speed: 2 is an octave up and half as long, and 0 stands still.
    void SetPitch(float pitch);

    /// Goes on after `Pause`, and otherwise starts the clip from its beginning.
    void Play();
    /// Null is ignored. On a paused source it waits for `Play`.
    void PlayOneShot(const ClipRef& clip);
    // These three take in the one-shots too.
    void Pause();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    void ApplySettings();

    ClipRef m_Clip;
    bool m_IsLooping = false;
    VoiceSettings m_Settings;
    VoiceId m_Voice = 0;
    std::vector<VoiceId> m_OneShots;
};

}  // namespace Engine
