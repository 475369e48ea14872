#pragma once

#include "tests/game/chapters/ch7_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 8's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter8Bench : public Chapter7Bench {
protected:
    explicit Chapter8Bench(const GameOptions& options = {}) : Chapter7Bench(options) { chapter = 8; }
};

}  // namespace Testing
