#pragma once

#include "tests/game/chapters/ch6_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 7's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter7Bench : public Chapter6Bench {
protected:
    Chapter7Bench() { chapter = 7; }
};

/// Rooms of chapter 7 with the screen replaced by a `TalkStage`.
class Chapter7Talk : public Chapter6Talk {
protected:
    Chapter7Talk() { chapter = 7; }
};

}  // namespace Testing
