#pragma once

#include "tests/game/chapters/ch2_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 3's archives, with one close-up in it (`OpenLock`).
class Chapter3Bench : public RoomBench {
protected:
    explicit Chapter3Bench(const GameOptions& options = {}) : RoomBench(options) { chapter = 3; }

    /// Opens a chapter of several rooms, given as JSON nodes; the first is where it starts.
    void OpenRooms(const std::string& rooms) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.OpenFixture(R"({"MissionBase": {}, "children": [)" + rooms + "]}", chapter);
    }
};

}  // namespace Testing
