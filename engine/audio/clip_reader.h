#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Left and right, from -1 to 1.
using StereoFrame = std::array<float, 2>;

/// Decodes a clip as it is played. Usable on any one thread at a time.
class ClipReader {
public:
    /// Decoding many frames at a time, every three quarters of a second for a tune, keeps the decoder's tables and code
    /// warm: decoded a device buffer at a time, the same tune cost about twice as much processor time, most of it in
    /// fetching them again, and in blocks of a fifth of a second still a sixth more than in these. A block of a tune
    /// takes a few milliseconds, well within the device's buffer.
    static constexpr std::size_t kBlockFrames = 32768;
    /// A clip's first block is no longer than the device asks for at once, so that many sounds starting together do
    /// not keep it waiting.
    static constexpr std::size_t kFirstBlockFrames = 1024;

    explicit ClipReader(ClipRef clip);
    ~ClipReader();

    /// False when the clip is not Ogg Vorbis; the reader then has nothing to give.
    bool IsOpen() const;
    int FramesPerSecond() const;
    double Seconds() const;
    /// False at the end.
    bool Next(StereoFrame& frame);
    /// The next frames, up to `most`, without copying them: valid until the reader is next used. Empty at the end;
    /// otherwise fewer only where a decoded block ends.
    std::span<const StereoFrame> Take(std::size_t most);
    void Rewind();

private:
    struct Stream;

    /// Decodes the next block of frames; false at the end.
    bool Decode();

    std::unique_ptr<Stream> m_Stream;
};

}  // namespace Engine
