#pragma once

#include "engine/base/math.h"

namespace Engine {

struct ScreenFilter {
    bool enabled = false;
    float strength = 1;

    bool operator==(const ScreenFilter&) const = default;
};

struct VignetteFilter {
    bool enabled = false;
    Color color = kBlack;  ///< of the corners; its alpha is the strength

    bool operator==(const VignetteFilter&) const = default;
};

/// Effects over the whole picture. The game's are `Global<ScreenFilters>()`: just assign to them, and the change is
/// drawn. Strengths run from 0 to 1, except that of the grain.
struct ScreenFilters {
    static constexpr float kFullGrain = 32;

    ScreenFilter wobble{.strength = 0};
    ScreenFilter grain{.strength = kFullGrain};
    ScreenFilter artefact;  ///< torn lines, as on a badly tuned set
    VignetteFilter vignette;
    ScreenFilter glow;
    ScreenFilter chromatic;  ///< colours drifting apart towards the edges

    bool operator==(const ScreenFilters&) const = default;
};

}  // namespace Engine
