#pragma once

#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

/// The school gate, where the chapter opens with its cut scene of the rainy lane.
class M5SchoolDoor : public MCutScenePanelBase {
public:
    static void Describe(Type<M5SchoolDoor>& type);

    M5SchoolDoor();
};

}  // namespace Hollowmere
