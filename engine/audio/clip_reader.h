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
