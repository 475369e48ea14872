#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The room with the ventilator's wheel, and the electric box whose switch starts on.
class M1CTreatmentRoomPanel : public MPanelBase {
public:
    static void Describe(Type<M1CTreatmentRoomPanel>& type);

    void Init() override;

    Image* m_WheelImage = nullptr;
};

}  // namespace Hollowmere
