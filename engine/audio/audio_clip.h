#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A tune or an effect. It stays encoded, and is decoded as it plays.
struct AudioClip {
    /// Copies up to `count` bytes from `offset` on, and says how many. Called on any thread.
    using ReadAt = std::function<std::size_t(std::size_t offset, char* to, std::size_t count)>;

    std::string name;
    double seconds = 0;
    /// Empty when `readAt` reads the bytes from their file as the clip plays.
    std::string ogg;
    ReadAt readAt;
    std::size_t size = 0;

    /// Null when the bytes are not Ogg Vorbis. Given `readAt`, which reads the same bytes again, they are not kept.
    static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::string bytes, ReadAt readAt = {});
};
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Engine
