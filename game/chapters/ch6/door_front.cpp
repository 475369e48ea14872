/*
 * Runs a chapter's opening panel that turns UI touches off when its scene is shown and on again,
 * ahead of the base's own steps, when it goes back to the room.
 */
#include "game/chapters/ch6/door_front.h"

#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(M6DoorFront);

void M6DoorFront::Describe(Type<M6DoorFront>& type) {
    type.Extends<MCutScenePanelBase>();
}

M6DoorFront::M6DoorFront()
    : MCutScenePanelBase({.seenKey = "M6DoorFrontCG", .firstWords = "D6_006", .music = "P6", .sceneMusic = "Sadness"}) {
}

void M6DoorFront::OnSceneShown() {
    SetCanUITouch(false);
}

void M6DoorFront::BackToRoom() {
    SetCanUITouch(true);
    MCutScenePanelBase::BackToRoom();
}

}  // namespace Hollowmere
