#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A tune or an effect. It stays encoded, and is decoded as it plays.
struct AudioClip {
    std::string name;
    double seconds = 0;
    std::string ogg;

    /// Null when the bytes are not Ogg Vorbis.
    static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::string bytes);
};
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Engine
