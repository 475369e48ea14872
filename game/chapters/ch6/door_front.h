#pragma once

#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

/// The porch of Augusta's house, where the chapter opens with its cut scene of the gate in the rain. The bag and the
/// HUD take no touches until the fade back.
class M6DoorFront : public MCutScenePanelBase {
public:
    static void Describe(Type<M6DoorFront>& type);

    M6DoorFront();

protected:
    void OnSceneShown() override;
    void BackToRoom() override;
};

}  // namespace Hollowmere
