#pragma once

#include <gtest/gtest.h>

#include "game/framework/lock_base.h"
#include "tests/support/game_harness.h"

namespace Testing {

/// Plays a shipped chapter, without the test fixtures. Any error that the game logs fails the test.
class ChapterFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    /// Taps, and waits out the fade of the room or close-up that opens.
    void Go(const char* path) {
        game.TapWhenReady(path);
        game.Wait(1.2s);
    }

    /// From now on, each opening of this lock adds one to `openings`.
    template <class Lock = Hollowmere::LockBase>
    Lock* CountOpenings(const char* path) {
        Lock* lock = game.Get<Lock>(path);
        lock->m_CompleteCall.Add([this] { ++openings; });
        return lock;
    }

    GameHarness game{{.withFixtures = false}};
    int openings = 0;
};

}  // namespace Testing
