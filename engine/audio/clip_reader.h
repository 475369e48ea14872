#pragma once

#include <array>
#include <memory>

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
    void Rewind();

private:
    struct Stream;

    std::unique_ptr<Stream> m_Stream;
};

}  // namespace Engine
