#pragma once

#include <cstdlib>

namespace Testing {

/// These tests run in a small, quick form. With HOLLOWMERE_SOAK set they run at full size, which takes minutes each.
inline bool IsSoak() {
    return std::getenv("HOLLOWMERE_SOAK") != nullptr;
}

inline int SizeOf(int quick, int full) {
    return IsSoak() ? full : quick;
}

}  // namespace Testing
