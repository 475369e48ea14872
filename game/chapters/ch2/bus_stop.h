#pragma once

#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

/// The Number 4's stop on Copse Lane, where the chapter opens with its cut scene. Its first words come at every
/// opening until they have been heard to the end, on every channel.
class M2BusStopPanel : public MCutScenePanelBase {
public:
    static void Describe(Type<M2BusStopPanel>& type);

    M2BusStopPanel();

protected:
    void OnOpenAfterScene() override;
    void BackToRoom() override;
};

}  // namespace Hollowmere
