/*
 * Mixes the voices into the device's buffer on the sound thread, while `Start`, `Change`, `Stop`
 * and `Outlive` alter the list under the same mutex. `Fill` clears the buffer, lets each voice add
 * itself through `AddTo`, removes those that report their end and clamps the sum. `Stop` and
 * `Outlive` only mark a voice; the fade that follows happens in `AddTo`.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kGainStep = 1.f / 512;

}  // namespace

Speaker::Voice::Voice(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings)
    : id(id), reader(clip), isLooping(loop), settings(settings), gain(settings.volume) {}

bool Speaker::Voice::AddTo(std::span<StereoFrame> frames) {
    // Clip frames to move on per device frame: a clip of 22050 frames per second at pitch 1 gives
    // 0.5, so every second frame lies halfway between two of the clip's.
    const double step = static_cast<double>(settings.pitch) * reader.FramesPerSecond() / kFramesPerSecond;
    for (std::size_t i = 0; i < frames.size();) {
        if (IsSteady(step)) {
            i += AddSteadily(frames.subspan(i));
            if (i == frames.size()) break;
        }
        StereoFrame& frame = frames[i++];
        // The count runs down one per frame; the frame that finds it at 0 turns the voice to
        // stopping, which starts the fade.
        if (outlivingFrames >= 0) isStopping = isStopping || outlivingFrames-- == 0;
        const bool isHeld = isStopping || settings.isPaused || settings.pitch == 0;
        // A paused voice that has faded out stays in the list and keeps its place; a stopping one
        // is removed.
        if (isHeld && gain == 0) return !isStopping;
        // `between` starts at 2, so the first frame reads twice and fills both `before` and
        // `after`.
        for (; between >= 1; between -= 1) {
            before = after;
            if (reader.Next(after)) continue;
            if (!isLooping) return false;
            reader.Rewind();
            // A clip that gives nothing even from its start ends here, or a loop over it would go
            // on forever.
            if (!reader.Next(after)) return false;
        }
        // Going from full volume to silence takes 512 frames, about 12 milliseconds.
        gain = std::clamp(isHeld ? 0 : settings.volume, gain - kGainStep, gain + kGainStep);
        for (const int side : {0, 1}) frame[side] += gain * std::lerp(before[side], after[side], float(between));
        between += step;
    }
    return true;
}

bool Speaker::Voice::IsSteady(double step) const {
    // With `between` at exactly 1, the general way would sound `after` next and read one new
    // frame, which is what `AddSteadily` does in bulk.
    return step == 1 && between == 1 && outlivingFrames < 0 && !isStopping && !settings.isPaused &&
           gain == settings.volume;
}

std::size_t Speaker::Voice::AddSteadily(std::span<StereoFrame> frames) {
    // Each frame sounds the one read before it, exactly as the general way gives it at this pace.
    std::size_t done = 0;
    while (done < frames.size()) {
        const std::span<const StereoFrame> read = reader.Take(frames.size() - done);
        if (read.empty()) break;  // the clip's end, which the general way handles
        StereoFrame* to = frames.data() + done;
        // With A in `after` and B, C, D just read, this sounds A, B, C and keeps D for the next
        // call.
        for (const int side : {0, 1}) to[0][side] += gain * after[side];
        for (std::size_t i = 1; i < read.size(); ++i) {
            for (const int side : {0, 1}) to[i][side] += gain * read[i - 1][side];
        }
        after = read.back();
        done += read.size();
    }
    return done;
}

Speaker::~Speaker() {
    if (!m_Device) return;
    // Closing the device ends its callbacks, so it must come before the voices and the mutex are
    // destroyed.
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::OpenDevice() {
    SDL_AudioSpec format{.freq = kFramesPerSecond, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<Speaker*>(self)->Fill({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
    };
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no changes makes SDL convert where the hardware differs, so `Fill` can rely on the
    // format asked for.
    if (hasDriver) m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!m_Device) {
        LogWarning("The game is silent, as there is no sound device: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

void Speaker::Start(VoiceId id, const ClipRef& clip, bool loop, VoiceSettings settings) {
    // The decoder is set up before the device is made to wait.
    std::list<Voice> started;
    started.emplace_back(id, clip, loop, settings);
    const std::scoped_lock lock(m_Mutex);
    // Splicing only relinks the node, so the lock is held briefly and the decoder stays at its
    // address.
    m_Voices.splice(m_Voices.end(), started);
}

void Speaker::Change(VoiceId id, VoiceSettings settings) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::id); voice != m_Voices.end()) {
        voice->settings = settings;
    }
}

void Speaker::Stop(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::id); voice != m_Voices.end()) {
        voice->isStopping = true;
    }
}

void Speaker::Outlive(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::id);
        voice != m_Voices.end() && voice->outlivingFrames < 0) {
        voice->outlivingFrames = kOutlivingFrames;
    }
}

void Speaker::Fill(std::span<StereoFrame> frames) {
    std::ranges::fill(frames, StereoFrame{});
    const std::scoped_lock lock(m_Mutex);
    m_Voices.remove_if([&](Voice& voice) { return !voice.AddTo(frames); });
    // Voices add up: 0.8 and 0.7 make 1.5, which is cut to 1.
    for (StereoFrame& frame : frames) {
        for (float& sample : frame) sample = std::clamp(sample, -1.f, 1.f);
    }
}

}  // namespace Engine
