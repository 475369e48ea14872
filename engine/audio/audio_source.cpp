/*
 * Plays one main clip and any number of overlapping one-shots through the shared Mixer, holding
 * only their voice ids. A change goes into m_Settings first, and ApplySettings then hands it to
 * the voices, so those started later get it too.
 */
#include "engine/audio/audio_source.h"

#include "engine/runtime.h"

namespace Engine {

void AudioSource::SetClip(ClipRef clip) {
    if (clip == m_Clip) return;
    Global<Mixer>().Stop(m_Voice);
    m_Clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    m_Settings.pitch = std::max(pitch, 0.f);
    ApplySettings();
}

void AudioSource::Play() {
    if (IsDestroyed()) return;
    Mixer& mixer = Global<Mixer>();
    // The exchange stands first so that the pause is cleared even when the voice has ended. A
    // paused voice still alive is kept; otherwise the clip starts anew.
    const bool resumes = std::exchange(m_Settings.isPaused, false) && mixer.IsAlive(m_Voice);
    ApplySettings();
    if (resumes) return;
    mixer.Stop(m_Voice);
    if (m_Clip) m_Voice = mixer.Start(m_Clip, m_IsLooping, m_Settings);
}

void AudioSource::PlayOneShot(const ClipRef& clip) {
    if (!clip || IsDestroyed()) return;
    Mixer& mixer = Global<Mixer>();
    // Ended voices are dropped here, so that the list does not grow with each effect.
    std::erase_if(m_OneShots, [&](VoiceId voice) { return !mixer.IsAlive(voice); });
    m_OneShots.push_back(mixer.Start(clip, false, m_Settings));
}

void AudioSource::Pause() {
    m_Settings.isPaused = true;
    ApplySettings();
}

void AudioSource::Stop() {
    m_Settings.isPaused = false;
    if (m_Voice) Global<Mixer>().Stop(std::exchange(m_Voice, 0));
    for (const VoiceId voice : std::exchange(m_OneShots, {})) Global<Mixer>().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    const auto isAlive = [](VoiceId voice) { return Global<Mixer>().IsAlive(voice); };
    return !m_Settings.isPaused && (isAlive(m_Voice) || std::ranges::any_of(m_OneShots, isAlive));
}

void AudioSource::ApplySettings() {
    Mixer& mixer = Global<Mixer>();
    mixer.Change(m_Voice, m_Settings);
    for (const VoiceId voice : m_OneShots) mixer.Change(voice, m_Settings);
}

}  // namespace Engine
