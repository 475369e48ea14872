/*
 * Sets up a cut-scene panel with its seen key, music and first words, and starts those words from
 * two places: on opening after the scene, and on the return to the room, once the scene is saved
 * as seen.
 */
#include "game/chapters/ch2/bus_stop.h"

#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {

REGISTER_COMPONENT(M2BusStopPanel);

void M2BusStopPanel::Describe(Type<M2BusStopPanel>& type) {
    type.Extends<MCutScenePanelBase>();
}

M2BusStopPanel::M2BusStopPanel()
    : MCutScenePanelBase(
          {.seenKey = "M2BusStopCG", .firstWords = "D2_001", .music = "P2_1", .isShownOnEveryChannel = true}) {}

void M2BusStopPanel::OnOpenAfterScene() {
    Screen().StartChatReporting(Words().firstWords);
}

void M2BusStopPanel::BackToRoom() {
    Screen().ShowUI(true);
    SaveDo(Words().seenKey);
    PlayBGM(Words().music);
    Screen().StartChatReporting(Words().firstWords);
}

}  // namespace Hollowmere
