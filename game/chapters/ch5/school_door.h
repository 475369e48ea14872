#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The school gate, where the chapter opens with its cut scene of the rainy lane.
class M5SchoolDoor : public MPanelBase {
public:
    static void Describe(Type<M5SchoolDoor>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// The cut scene's last frame calls it.
    void CGEnd();

    Node* m_CgAnim = nullptr;  ///< kept inactive by the scene; shown while the cut scene plays
};

}  // namespace Hollowmere
