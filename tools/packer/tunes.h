#pragma once

#include "tools/packer/wave.h"

namespace Packer {

struct Performance {
    Wave wave;  ///< in stereo, and longer than the bars while the last notes ring
    double secondsOfBars = 0;
};

enum class Room { Dry, Hall };

/// Plays a tune in ABC notation on General MIDI instruments.
Performance Perform(std::string_view abc, Room room);

}  // namespace Packer
