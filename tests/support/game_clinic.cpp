/*
 * Boots once so that the managers can store the wanted progress, then restarts, because the game
 * starts from that stored progress only at its next boot.
 */
#include "tests/support/game_clinic.h"

#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"

namespace Testing {

void EnterClinic(GameHarness& game, int day, int chapter) {
    using namespace Hollowmere;
    game.Boot();
    game.FinishTutorials();
    DataMgr::SaveDoGame("CGBeginAnim");
    DataMgr::DoNegotiate(0);
    GameDataManager::SetCurrentDay(day);
    GameDataManager::SetLastMission(chapter);
    game.Restart();
    game.TapWhenReady("TouchContinue");
    game.WaitForInput();
    game.Wait(1s);
    game.ClearLog();
}

}  // namespace Testing
