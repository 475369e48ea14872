#pragma once

#include <string>

#include "game/data/language_manager.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 5's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter5Bench : public Chapter4Bench {
protected:
    explicit Chapter5Bench(const GameOptions& options = {}) : Chapter4Bench(options) { chapter = 5; }

    /// Taps what `path` names once it takes taps, and checks the words that it answers with at the top.
    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), Hollowmere::LanguageManager::GetText(text)) << path;
    }
};

/// Rooms of chapter 5 with the screen replaced by a `TalkStage`.
class Chapter5Talk : public Chapter4Talk {
protected:
    Chapter5Talk() { chapter = 5; }
};

}  // namespace Testing
