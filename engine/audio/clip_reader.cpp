/*
 * Decodes Ogg Vorbis clips into stereo frames through vorbisfile, which pulls compressed bytes by
 * the callbacks in `Stream`, from the clip's own memory or through its `readAt`. `Decode` fills
 * one block; `Next` and `Take` hand it out and call `Decode` again once `given` reaches `decoded`.
 * `Rewind` drops the block, so that the next call decodes from the start. `AudioClip::FromOgg`
 * opens a reader for a moment to measure a new clip, and refuses one without a length.
 */
#include "engine/audio/clip_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <vector>

namespace Engine {
struct ClipReader::Stream {
    static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
        Stream& stream = *static_cast<Stream*>(self);
        const AudioClip& clip = *stream.clip;
        // The inner minimum keeps the unsigned subtraction from wrapping. With a size of 100 and a
        // position of 90, a request for 64 bytes gets 10, and at the end 0, which vorbisfile takes
        // as the end of the file.
        const std::size_t wanted = std::min(size * count, clip.size - std::min(stream.position, clip.size));
        const std::size_t copied = clip.readAt ? clip.readAt(stream.position, static_cast<char*>(to), wanted)
                                               : clip.ogg.copy(static_cast<char*>(to), wanted, stream.position);
        stream.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        Stream& stream = *static_cast<Stream*>(self);
        const auto size = static_cast<ogg_int64_t>(stream.clip->size);
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : Tell(self);
        // A place outside the clip becomes its nearer end, so `position` stays within 0 and the
        // size.
        stream.position = std::clamp<ogg_int64_t>(base + offset, 0, size);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }

    ClipRef clip;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool isOpen = false;
    int framesPerSecond = 0;
    /// Its first `decoded` frames come from the decoder, of which `given` are given.
    std::vector<StereoFrame> block;
    std::size_t decoded = 0, given = 0;
    bool hasDecoded = false;
};

ClipReader::ClipReader(ClipRef clip) : m_Stream(std::make_unique<Stream>()) {
    m_Stream->clip = std::move(clip);
    // There is no close callback, as nothing needs closing: `Stream` holds the clip, and with it
    // the bytes, for as long as the decoder may ask for them.
    const ov_callbacks callbacks{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
    m_Stream->isOpen = ov_open_callbacks(m_Stream.get(), &m_Stream->file, nullptr, 0, callbacks) == 0;
    if (IsOpen()) m_Stream->framesPerSecond = static_cast<int>(ov_info(&m_Stream->file, 0)->rate);
}

ClipReader::~ClipReader() {
    if (IsOpen()) ov_clear(&m_Stream->file);
}

bool ClipReader::IsOpen() const {
    return m_Stream->isOpen;
}

int ClipReader::FramesPerSecond() const {
    return m_Stream->framesPerSecond;
}

double ClipReader::Seconds() const {
    return IsOpen() ? ov_time_total(&m_Stream->file, -1) : 0;
}

bool ClipReader::Decode() {
    Stream& stream = *m_Stream;
    stream.decoded = stream.given = 0;
    if (!IsOpen()) return false;
    if (stream.block.empty()) {
        // A short effect needs no more room than its own length.
        const ogg_int64_t length = ov_pcm_total(&stream.file, -1);
        stream.block.resize(length > 0 ? std::min(static_cast<std::size_t>(length), kBlockFrames) : kBlockFrames);
    }
    // For a long clip this is 1024 frames the first time and 32768 after that. `Rewind` leaves
    // `hasDecoded` set, so the later rounds of a loop begin with a full block.
    const std::size_t size = stream.hasDecoded ? stream.block.size() : std::min(stream.block.size(), kFirstBlockFrames);
    stream.hasDecoded = true;
    while (stream.decoded < size) {
        float** channels = nullptr;
        const auto wanted = static_cast<int>(size - stream.decoded);
        const long count = ov_read_float(&stream.file, &channels, wanted, nullptr);
        // Zero is the end and a negative count an error. Either way the frames already in the
        // block are still handed out.
        if (count <= 0) break;
        const float* left = channels[0];
        // A mono clip gives its one channel to both sides.
        const float* right = channels[ov_info(&stream.file, -1)->channels > 1 ? 1 : 0];
        StereoFrame* to = stream.block.data() + stream.decoded;
        for (long i = 0; i < count; ++i) to[i] = {left[i], right[i]};
        stream.decoded += static_cast<std::size_t>(count);
    }
    return stream.decoded > 0;
}

bool ClipReader::Next(StereoFrame& frame) {
    Stream& stream = *m_Stream;
    if (stream.given == stream.decoded && !Decode()) return false;
    frame = stream.block[stream.given++];
    return true;
}

std::span<const StereoFrame> ClipReader::Take(std::size_t most) {
    Stream& stream = *m_Stream;
    if (stream.given == stream.decoded && !Decode()) return {};
    const std::size_t count = std::min(most, stream.decoded - stream.given);
    const std::span<const StereoFrame> taken(stream.block.data() + stream.given, count);
    stream.given += count;
    return taken;
}

void ClipReader::Rewind() {
    if (IsOpen()) ov_pcm_seek(&m_Stream->file, 0);
    m_Stream->decoded = m_Stream->given = 0;
}

ClipRef AudioClip::FromOgg(std::string name, std::string bytes, ReadAt readAt) {
    // Taken before the bytes are moved away. `Stream::Read` keeps to this size even when `ogg` has
    // been emptied.
    const std::size_t size = bytes.size();
    const auto clip =
        std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .ogg = std::move(bytes), .size = size});
    // `readAt` is not set yet, so this reader measures from the bytes in memory.
    clip->seconds = ClipReader(clip).Seconds();
    // This refuses both a clip that did not open, whose length is 0, and one whose length
    // vorbisfile cannot tell, which is negative.
    if (clip->seconds <= 0) return nullptr;
    if (readAt) {
        // Assigning an empty text would keep the whole file's buffer: give it back.
        std::string().swap(clip->ogg);
        clip->readAt = std::move(readAt);
    }
    return clip;
}

}  // namespace Engine
