#pragma once

#include <string>

#include "game/data/language_manager.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 6's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter6Bench : public Chapter5Bench {
protected:
    Chapter6Bench() { chapter = 6; }

    /// Taps what `path` names once it takes taps, and checks the words that it answers with at the top.
    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), Hollowmere::LanguageManager::GetText(text)) << path;
    }
};

/// Rooms of chapter 6 with the screen replaced by a `TalkStage`.
class Chapter6Talk : public Chapter5Talk {
protected:
    Chapter6Talk() { chapter = 6; }
};

}  // namespace Testing
