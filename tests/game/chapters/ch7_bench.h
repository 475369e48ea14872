#pragma once

#include <string>
#include <vector>

#include "game/data/data_mgr.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 7's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter7Bench : public Chapter6Bench {
protected:
    explicit Chapter7Bench(const GameOptions& options = {}) : Chapter6Bench(options) { chapter = 7; }

    /// The chapter resumed in `room` with the square's opening seen: a root of part 1's panels, whose fields are
    /// `fields` and whose children are `rooms`.
    void ResumeIn(const std::string& room, const std::string& rooms, const std::string& fields = "") {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", room},
                                                 {"C7Square", "1"},
                                                 {"OpenC7Square", "1"},
                                                 {"M7SquareCG", "1"},
                                                 {"D7_021", "1"},
                                                 {"D7_101", "1"}});
        game.OpenFixture(
            R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square", "C7Pub", "C7Fair", "C7Office"])" + fields +
                R"(}, "children": [)" + rooms + "]}",
            7);
        game.Wait(2s);
        ReadOn(game);
    }
    /// Reloads the game, and reads on past the words it opens with.
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
    /// Reloads the game, and comes back to `room` when it resumed elsewhere.
    void ReloadIn(const std::string& room) {
        game.Reload();
        game.Wait(1.5s);
        if (game.CurrentPanel() != room) {
            game.Get<Hollowmere::PanelBase>(room)->Btn_Open();
            game.Wait(2s);
        }
    }
    /// Each of `ways` leads from `room` to the square, and the room opens again from there.
    void ExpectWaysToTheSquare(const std::string& room, const std::vector<std::string>& ways) {
        for (const std::string& way : ways) {
            game.TapWhenReady(way);
            game.Wait(2s);
            EXPECT_EQ(game.CurrentPanel(), "M7Square") << way;
            game.Get<Hollowmere::PanelBase>(room)->Btn_Open();
            game.Wait(2s);
        }
    }
    /// With Tumble woken, comes back to `room` from the square, turns it over, and says whether it is upside down.
    bool TurnOver(const std::string& room) {
        Hollowmere::DataMgr::SaveDo("GetQnWChild");
        game.Get<Hollowmere::PanelBase>("M7Square")->Btn_Open();
        game.Wait(2s);
        game.Get<Hollowmere::PanelBase>(room)->Btn_Open();
        game.Wait(2s);
        game.TapWhenReady(room + "/TurnOver");
        game.Wait(3s);
        ReadOn(game);
        return Hollowmere::MPanelBase::Current()->IsHandstand();
    }
};

/// Rooms of chapter 7 with the screen replaced by a `TalkStage`.
class Chapter7Talk : public Chapter6Talk {
protected:
    Chapter7Talk() { chapter = 7; }
};

}  // namespace Testing
