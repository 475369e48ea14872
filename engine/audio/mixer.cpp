/*
 * Keeps the table of voices that decides what is playing, and passes each change on to the
 * speaker, if there is one, under the same id. `Tick` moves the voices along by the real clock and
 * erases those that have ended; `SecondsUntilDue` tells the scheduler when the next one will. The
 * game's view of a voice thus never depends on the device.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/speaker.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace Engine {

Mixer::Mixer() {
    AddSystem(
        Phase::Dispatch, [this] { Tick(); }, [this] { return SecondsUntilDue(); });
    if (!GetHost().IsRealTime()) return;
    m_Speaker = std::make_unique<Speaker>();
    // Without a device the pointer is emptied, so the other methods need only test it.
    if (!m_Speaker->OpenDevice()) m_Speaker.reset();
}

// Defined here because the header only declares `Speaker`, and its owner needs the whole type to
// delete it.
Mixer::~Mixer() = default;

VoiceId Mixer::Start(const ClipRef& clip, bool loop, VoiceSettings settings) {
    const VoiceId id = ++m_LastVoice;
    m_Voices[id] = {clip, loop, settings};
    if (m_Speaker) m_Speaker->Start(id, clip, loop, settings);
    if (!GetHost().IsRealTime()) m_Played.push_back(clip->name);
    return id;
}

void Mixer::Change(VoiceId voice, VoiceSettings settings) {
    if (!IsAlive(voice)) return;
    m_Voices[voice].settings = settings;
    if (m_Speaker) m_Speaker->Change(voice, settings);
}

void Mixer::Stop(VoiceId voice) {
    if (m_Voices.erase(voice) && m_Speaker) m_Speaker->Stop(voice);
}

std::vector<std::string> Mixer::Sounding() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : m_Voices) {
        if (!voice.settings.isPaused) names.push_back(voice.clip->name);
    }
    return names;
}

std::vector<std::string> Mixer::TakePlayed() {
    return std::exchange(m_Played, {});
}

double Mixer::SecondsUntilDue() const {
    double seconds = Time::kNeverDue;
    for (const auto& [id, voice] : m_Voices) {
        if (voice.isLooping || voice.settings.isPaused || voice.settings.pitch <= 0) continue;
        // A clip of 10 seconds at position 4 and pitch 2 is due in 3 seconds. The line above has
        // skipped a pitch of 0, so nothing is divided by it.
        seconds = std::min(seconds, (voice.clip->seconds - voice.position) / voice.settings.pitch);
    }
    return seconds;
}

void Mixer::Tick() {
    for (auto& [id, voice] : m_Voices) {
        if (!voice.settings.isPaused) voice.position += Time::Delta(Clock::Real) * voice.settings.pitch;
    }
    // The speaker plays what it still has of a clip by the device's own clock, which lags a little behind.
    std::erase_if(m_Voices, [this](const auto& entry) {
        const Voice& voice = entry.second;
        const bool hasEnded = !voice.isLooping && voice.position + Time::kTolerance >= voice.clip->seconds;
        // Not `Stop`, which would cut off the tail that the device has still to play.
        if (hasEnded && m_Speaker) m_Speaker->Outlive(entry.first);
        return hasEnded;
    });
}

}  // namespace Engine
