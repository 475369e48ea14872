/*
 * Sets up a panel purely by passing its base the seen key, the first words and the two music
 * names.
 */
#include "game/chapters/ch5/school_door.h"

#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(M5SchoolDoor);

void M5SchoolDoor::Describe(Type<M5SchoolDoor>& type) {
    type.Extends<MCutScenePanelBase>();
}

M5SchoolDoor::M5SchoolDoor()
    : MCutScenePanelBase(
          {.seenKey = "M5SchoolDoorCG", .firstWords = "D5_001", .music = "P5_1", .sceneMusic = "AnimP5_1"}) {}

}  // namespace Hollowmere
