#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The Number 4's stop on Copse Lane, where the chapter opens with its cut scene.
class M2BusStopPanel : public MPanelBase {
public:
    static void Describe(Type<M2BusStopPanel>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// The cut scene's last frame calls it.
    void CGEnd();

    Node* m_CgAnim = nullptr;
};

}  // namespace Hollowmere
