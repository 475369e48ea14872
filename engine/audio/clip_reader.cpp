#include "engine/audio/clip_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace Engine {

struct ClipReader::Stream {
    static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
        Stream& stream = *static_cast<Stream*>(self);
        const AudioClip& clip = *stream.clip;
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
        stream.position = std::clamp<ogg_int64_t>(base + offset, 0, size);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }

    ClipRef clip;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool isOpen = false;
    /// The decoder's own buffers.
    const float *left = nullptr, *right = nullptr;
    long framesLeft = 0;
};

ClipReader::ClipReader(ClipRef clip) : m_Stream(std::make_unique<Stream>()) {
    m_Stream->clip = std::move(clip);
    const ov_callbacks callbacks{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
    m_Stream->isOpen = ov_open_callbacks(m_Stream.get(), &m_Stream->file, nullptr, 0, callbacks) == 0;
}

ClipReader::~ClipReader() {
    if (IsOpen()) ov_clear(&m_Stream->file);
}

bool ClipReader::IsOpen() const {
    return m_Stream->isOpen;
}

int ClipReader::FramesPerSecond() const {
    return IsOpen() ? static_cast<int>(ov_info(&m_Stream->file, 0)->rate) : 0;
}

double ClipReader::Seconds() const {
    return IsOpen() ? ov_time_total(&m_Stream->file, -1) : 0;
}

bool ClipReader::Decode() {
    Stream& stream = *m_Stream;
    constexpr int kBlockFrames = 1024;
    float** channels = nullptr;
    stream.framesLeft = IsOpen() ? ov_read_float(&stream.file, &channels, kBlockFrames, nullptr) : 0;
    if (stream.framesLeft <= 0) return false;
    stream.left = channels[0];
    stream.right = channels[ov_info(&stream.file, -1)->channels > 1 ? 1 : 0];
    return true;
}

bool ClipReader::Next(StereoFrame& frame) {
    Stream& stream = *m_Stream;
    if (stream.framesLeft <= 0 && !Decode()) return false;
    --stream.framesLeft;
    frame = {*stream.left++, *stream.right++};
    return true;
}

std::size_t ClipReader::Read(std::span<StereoFrame> frames) {
    Stream& stream = *m_Stream;
    std::size_t done = 0;
    while (done < frames.size() && (stream.framesLeft > 0 || Decode())) {
        const std::size_t count = std::min(frames.size() - done, static_cast<std::size_t>(stream.framesLeft));
        for (std::size_t i = 0; i < count; ++i) frames[done + i] = {stream.left[i], stream.right[i]};
        stream.left += count;
        stream.right += count;
        stream.framesLeft -= static_cast<long>(count);
        done += count;
    }
    return done;
}

void ClipReader::Rewind() {
    if (IsOpen()) ov_pcm_seek(&m_Stream->file, 0);
    m_Stream->framesLeft = 0;
}

ClipRef AudioClip::FromOgg(std::string name, std::string bytes, ReadAt readAt) {
    const std::size_t size = bytes.size();
    const auto clip =
        std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .ogg = std::move(bytes), .size = size});
    clip->seconds = ClipReader(clip).Seconds();
    if (clip->seconds <= 0) return nullptr;
    if (readAt) {
        // Assigning an empty text would keep the whole file's buffer: give it back.
        std::string().swap(clip->ogg);
        clip->readAt = std::move(readAt);
    }
    return clip;
}

}  // namespace Engine
