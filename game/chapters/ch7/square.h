#pragma once

#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

/// The village square, where the chapter opens with its cut scene of the fair night. The bag and the HUD take no
/// touches until the fade back.
class M7Square : public MCutScenePanelBase {
public:
    static void Describe(Type<M7Square>& type);

    M7Square();

protected:
    void OnSceneShown() override;
    void BackToRoom() override;
};

}  // namespace Hollowmere
