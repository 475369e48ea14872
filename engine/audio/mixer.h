#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

class Speaker;

/// Names one playing of a clip; 0 names none.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool isPaused = false;
};

/// Everything that is sounding (a `Global`). It follows the engine's real clock, so the game behaves the same with
/// no sound device; with one, and a real-time host, the voices are also heard.
class Mixer {
public:
    Mixer();
    ~Mixer();

    VoiceId Start(const ClipRef& clip, bool loop, VoiceSettings settings);
    // A voice that has ended is ignored.
    void Change(VoiceId voice, VoiceSettings settings);
    void Stop(VoiceId voice);
    /// Playing or paused.
    bool IsAlive(VoiceId voice) const { return m_Voices.contains(voice); }

    /// The names of the clips that sound now, oldest first.
    std::vector<std::string> Sounding() const;
    /// The names of the clips started since this was last asked. Kept only on a virtual clock, for tests.
    std::vector<std::string> TakePlayed();

private:
    struct Voice {
        ClipRef clip;
        bool isLooping = false;
        VoiceSettings settings;
        double position = 0;
    };

    void Tick();
    /// When the first voice that does not loop comes to its end.
    double SecondsUntilDue() const;

    std::map<VoiceId, Voice> m_Voices;
    VoiceId m_LastVoice = 0;
    std::vector<std::string> m_Played;
    std::unique_ptr<Speaker> m_Speaker;
};

}  // namespace Engine
