/*
 * Builds a small office with its bomb lock from inline layout text and opens it at a chosen point
 * of the countdown, so that tests can check the clock and the explosion on a bare room. The
 * panel's fields and the things in the room are two separate strings that meet by name, so a
 * renamed thing must be renamed in both. OfficeBench takes the bench it extends as a parameter; it
 * writes the save, then opens the room, then looks up the office and the bomb in it.
 */
#pragma once

#include <string>

#include <fmt/core.h>

#include "game/chapters/ch5/bomb.h"
#include "game/chapters/ch5/office.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Testing {

/// The office with its bomb, as a close-up that the button "Opener" opens: four slots of five symbols, mirrored in
/// the room, the two counts in the close-up and in the room, the tries, the confirm button, and the game-over card
/// with its retry and skip.
inline std::string Office() {
    // A trailing star takes in a numbered run: "Clock*" means Clock0 and Clock1, which the grid of
    // two in OfficeThings makes.
    return R"("M5OfficePanel": {"m_BombTest": "Clock*", "m_BombObject": "Boom", "m_GameOver": "Over",
        "m_Lock": "Lock", "m_BombTimes": "Timer", "m_WomanMoveTrans": "Woman", "m_Magic": "Magic", "m_BgImage": "Bg"})";
}

// The slots have no onClick because the lock takes them through m_Triggers; the other buttons name
// their target and method. Slots and mirrors go in pairs, four of each, and the symbols 0 to 4
// index the five marks.
inline std::string OfficeThings() {
    return R"({"name": "Bg", "stretch": true, "Image": {}},
        {"name": "Woman", "size": 80, "pos": [200, 100], "CanvasGroup": {}, "Image": {}},
        {"name": "Magic", "size": 120, "pos": [200, 100], "Image": {"alpha": 0}},
        {"name": "Timer", "active": false, "pos": [0, 200], "children": [
          {"name": "Clock", "size": [80, 30], "Text": {"text": "-"}, "grid": {"count": 2, "step": [100, 0]}}]},
        {"name": "Mirror", "size": 30, "pos": [-300, -200], "Image": {}, "grid": {"count": 4, "step": [40, 0]}},
        {"name": "MainCount", "size": [40, 30], "pos": [-300, -250], "Text": {"text": "-"},
         "grid": {"count": 2, "step": [50, 0]}},
        {"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Lock.Btn_Open"}},
        {"name": "Lock", "size": [520, 400], "ComponentSkip": {},
         "M5OBombLock": {"m_OpreationName": "C5BombLock", "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d",
            "marks/e"], "m_Triggers": "Slot*", "m_SpriteImage": "Slot*", "m_MainSpriteImage": "Mirror*",
            "m_NumberText": "Count*", "m_MainNumberText": "MainCount*", "m_SurplusText": "Tries", "m_Panel": "Room"},
         "children": [
          {"name": "Slot", "size": 60, "pos": [-120, 60], "Image": {}, "Button": {},
           "grid": {"count": 4, "step": [80, 0]}},
          {"name": "Count", "size": [60, 30], "pos": [-40, -40], "Text": {"text": "-"},
           "grid": {"count": 2, "step": [80, 0]}},
          {"name": "Tries", "size": [200, 30], "pos": [0, -100], "Text": {"text": "-"}},
          {"name": "Confirm", "size": 50, "pos": [0, -160], "Image": {}, "Button": {"onClick": "Lock.OnClickConfirm"}}]},
        {"name": "Boom", "active": false, "stretch": true, "Image": {}},
        {"name": "Over", "active": false, "size": [400, 300], "Image": {}, "children": [
          {"name": "Retry", "size": 60, "pos": [-80, 0], "Image": {}, "Button": {"onClick": "Room.ReseatGame"}},
          {"name": "Skip", "size": 60, "pos": [80, 0], "Image": {}, "Button": {"onClick": "Room.SkipGame"}}]})";
}

/// The office after its cut scene, opened on a countdown of `seconds`; `openBomb` also opens the bomb's close-up.
template <class Bench>
class OfficeBench : public Bench {
protected:
    // M5P2StarAnim marks the cut scene as played, so the bomb is armed without any talk. The
    // countdown runs on through the waits below: a test that asks for 3 seconds has fewer left
    // once the close-up is open.
    void OpenOffice(int seconds, bool openBomb, const GameHarness::Values& more = {}) {
        GameHarness::Values keys{{"M5P2StarAnim", "1"}, {"M5BombTime", std::to_string(seconds)}};
        keys.insert(keys.end(), more.begin(), more.end());
        this->game.PrepareSave("Hollowmere_Mission5", keys);
        this->OpenRoom(Office(), OfficeThings());
        office = this->game.template Get<Hollowmere::M5OfficePanel>("Room");
        bomb = this->game.template Get<Hollowmere::M5OBombLock>("Lock");
        bomb->m_CompleteCall.Add([this] { ++this->openings; });
        this->game.Wait(0.5s);
        if (!openBomb) return;
        this->game.TapWhenReady("Opener");
        this->game.Wait(1.2s);
    }
    /// Taps each slot on to the code's symbol.
    void EnterCode(const std::vector<int>& code) {
        // A symbol outside 0 to 4 would never come up, and the tapping would not end.
        for (int slot = 0; slot < static_cast<int>(code.size()); ++slot) {
            while (bomb->Shown()[slot] != code[slot]) this->game.Tap(fmt::format("Lock/Slot{}", slot));
        }
    }
    // Static, so that a lambda without captures can wait on it.
    static int Left() { return Hollowmere::GameDataManager::M5BombTime(); }

    // Both pointers are null until OpenOffice, or a test that opens the room itself, looks them
    // up; the room owns what they point to.
    Hollowmere::M5OfficePanel* office = nullptr;
    Hollowmere::M5OBombLock* bomb = nullptr;
};

}  // namespace Testing
