#pragma once

#include "tools/packer/support.h"

namespace Packer {

/// The recipe of one sound effect.
struct Effect {
    std::string name;
    std::vector<SourceLine> layers;
};

std::vector<Effect> ParseEffects(std::string_view text);

// Both give Ogg Vorbis.
std::string PackEffect(const Effect& effect, const Cache& cache);
std::string PackMusic(std::string_view abc, const Cache& cache);

}  // namespace Packer
