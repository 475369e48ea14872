#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The ring network. Once the fire has been seen, the next visit has Kit speak of it, once.
class M2RingNetworkPanel : public MPanelBase {
public:
    static void Describe(Type<M2RingNetworkPanel>& type);

    void Open() override;
};

}  // namespace Hollowmere
