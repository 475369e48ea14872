#pragma once

#include <string>
#include <string_view>

#include "engine/global.h"

namespace Velmora::Core::StringUtil {

/// One text for all callers to build in, emptied at each call. Main thread only.
inline std::string& GetShareStringBuilder() {
    struct Builder {
        std::string text;
    };
    std::string& text = Engine::Global<Builder>().text;
    text.clear();
    return text;
}

inline std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4 = {}) {
    return std::string(s1).append(s2).append(s3).append(s4);
}

}  // namespace Velmora::Core::StringUtil
