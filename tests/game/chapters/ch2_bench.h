#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/framework/lock_base.h"
#include "tests/support/game_harness.h"

namespace Testing {

/// A room of the test fixtures, built from JSON, with the harness's items and texts. Any error that the game logs
/// fails the test.
class RoomBench : public testing::Test {
protected:
    /// `options` choose what the game sees besides the chapter: the fixtures' rows and pictures by default.
    explicit RoomBench(const GameOptions& options = {}) : game(options) {}

    /// `panel` is the room's component, as a JSON member; `children` its nodes.
    void OpenRoom(const std::string& panel, const std::string& children) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.OpenFixture(
            fmt::format(
                R"({{"MissionBase": {{}}, "children": [{{"name": "Room", "stretch": true, {}, "children": [{}]}}]}})",
                panel, children),
            chapter);
    }
    /// Opens a room whose one close-up is `lock`, a JSON node named "Lock", counting its openings.
    void OpenLock(const std::string& lock) {
        OpenRoom(R"("MPanelBase": {})",
                 R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Lock.Btn_Open"}}, )" + lock);
        game.Get<Hollowmere::LockBase>("Lock")->m_CompleteCall.Add([this] { ++openings; });
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game;
    int openings = 0;
    /// Whose archives the room sees: 2 for a close-up as chapter 2 ships it.
    int chapter = 1;
};

}  // namespace Testing
