/*
 * Gives the cut scene panel its keys and music, and holds UI touches off from the scene's showing
 * until `BackToRoom` allows them again.
 */
#include "game/chapters/ch7/square.h"

#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(M7Square);

void M7Square::Describe(Type<M7Square>& type) {
    type.Extends<MCutScenePanelBase>();
}

M7Square::M7Square()
    : MCutScenePanelBase({.seenKey = "M7SquareCG", .firstWords = "D7_021", .music = "P7_1", .sceneMusic = "P7op"}) {}

void M7Square::OnSceneShown() {
    SetCanUITouch(false);
}

void M7Square::BackToRoom() {
    SetCanUITouch(true);
    MCutScenePanelBase::BackToRoom();
}

}  // namespace Hollowmere
