#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Testing {

/// A chapter's root over a fixture of rooms, opened as a save resumes it; any error the game logs fails the test.
class MissionBench : public testing::Test {
protected:
    MissionBench(int chapter, const char* rooms) : m_Chapter(chapter), m_Rooms(rooms) {}

    /// Opens the chapter resuming in `resumePanel`, or as a fresh chapter.
    void Open(const std::string& resumePanel = "") {
        const std::string number = std::to_string(m_Chapter);
        GameHarness::Values save;
        if (!resumePanel.empty()) save.emplace_back("ExitPanelName" + number, resumePanel);
        game.PrepareSave("Hollowmere_Mission" + number, save);
        game.OpenFixture(m_Rooms, m_Chapter);
        game.Wait(1s);
    }
    /// Reads on to the answers, and gives the one at `place`, counted from 0.
    void Answer(int place) {
        ReadOn(game);
        game.TapWhenReady("Window_Negotiate/Answer" + std::to_string(place) + "/Button");
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game;

private:
    int m_Chapter;
    const char* m_Rooms;
};

}  // namespace Testing
