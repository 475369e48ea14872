#pragma once

#include "tests/game/chapters/ch4_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 5's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter5Bench : public Chapter4Bench {
protected:
    Chapter5Bench() { chapter = 5; }
};

/// Rooms of chapter 5 with the screen replaced by a `TalkStage`.
class Chapter5Talk : public Chapter4Talk {
protected:
    Chapter5Talk() { chapter = 5; }
};

}  // namespace Testing
