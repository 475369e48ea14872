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
    /// How long a voice may go on after the engine's clock has ended it: far more than the device lags.
    static constexpr int kOutlivingFrames = kFramesPerSecond / 4;

    ~Speaker();

    /// False when there is no sound device.
    bool OpenDevice();

    void Start(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings);
    void Change(VoiceId id, VoiceSettings settings);
    void Stop(VoiceId id);
    /// The engine's clock has played a voice to its end. What the device has still to play of it is heard for as long
    /// as the device can lag, and then fades out, so that a voice that the engine let pass in a moment, as when logic
    /// runs ahead, is not decoded for the seconds of its length.
    void Outlive(VoiceId id);
    /// Gives the next stretch of sound.
    void Fill(std::span<StereoFrame> frames);

private:
    struct Voice {
        Voice(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings);
        /// False once it has ended.
        bool AddTo(std::span<StereoFrame> frames);
        /// At the clip's own pace and a settled volume, nothing is ending: each frame is one of the clip's.
        bool IsSteady(double step) const;
        /// Frames added; fewer than given only at the clip's end.
        std::size_t AddSteadily(std::span<StereoFrame> frames);

        VoiceId id;
        ClipReader reader;
        bool isLooping;
        VoiceSettings settings;
        bool isStopping = false;
        /// Left to play once the engine's clock has ended it; below 0 while it has not.
        int outlivingFrames = -1;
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
