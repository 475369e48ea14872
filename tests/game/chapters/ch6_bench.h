#pragma once

#include "tests/game/chapters/ch5_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 6's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter6Bench : public Chapter5Bench {
protected:
    explicit Chapter6Bench(const GameOptions& options = {}) : Chapter5Bench(options) { chapter = 6; }
};

/// Rooms of chapter 6 with the screen replaced by a `TalkStage`.
class Chapter6Talk : public Chapter5Talk {
protected:
    Chapter6Talk() { chapter = 6; }
};

}  // namespace Testing
