#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The porch of Augusta's house, where the chapter opens with its cut scene of the gate in the rain.
class M6DoorFront : public MPanelBase {
public:
    static void Describe(Type<M6DoorFront>& type);

    void Check(DataCheck& check) const override;
    /// Plays the cut scene at every opening until it has once been seen to its end.
    void Open() override;
    /// The cut scene's last frame calls it.
    void CGEnd();

    Node* m_CgAnim = nullptr;  ///< kept inactive by the scene; shown while the cut scene plays
};

}  // namespace Hollowmere
