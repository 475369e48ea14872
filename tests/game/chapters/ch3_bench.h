#pragma once

#include "tests/game/chapters/ch2_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 3's archives, with one close-up in it (`OpenLock`).
class Chapter3Bench : public RoomBench {
protected:
    Chapter3Bench() { chapter = 3; }
};

}  // namespace Testing
