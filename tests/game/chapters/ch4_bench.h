#pragma once

#include "tests/game/chapters/ch3_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 4's archives, with one close-up in it (`OpenLock`).
class Chapter4Bench : public RoomBench {
protected:
    Chapter4Bench() { chapter = 4; }
};

}  // namespace Testing
