#pragma once

#include <list>
#include <mutex>
#include <span>

#include "engine/audio/clip_reader.h"
#include "engine/audio/mixer.h"

namespace Engine {

/// Turns voices into samples for the sound device, which asks for them on a thread of its own.
class Speaker {
public:
    static constexpr int kFramesPerSecond = 44100;

    ~Speaker();

    /// False when there is no sound device.
    bool OpenDevice();

    void Start(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings);
    void Change(VoiceId id, VoiceSettings settings);
    void Stop(VoiceId id);
    /// Gives the next stretch of sound.
    void Fill(std::span<StereoFrame> frames);

private:
    struct Voice {
        Voice(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings);
        /// False once it has ended.
        bool AddTo(std::span<StereoFrame> frames);

        VoiceId id;
        ClipReader reader;
        bool isLooping;
        VoiceSettings settings;
        bool isStopping = false;
        /// Follows the volume over a few milliseconds, so that no change clicks.
        float gain;
        /// The place between two frames of the clip.
        StereoFrame before{}, after{};
        double between = 2;
    };

    std::mutex m_Mutex;
    std::list<Voice> m_Voices;
    std::uint32_t m_Device = 0;
};

}  // namespace Engine
