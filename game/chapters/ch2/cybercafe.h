#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

class OperationItem;

/// The Save Point: its sign scrolls for ever, and Kit, once the network is up, can be talked into letting her play.
class M2CybercafePanel : public MPanelBase {
public:
    static void Describe(Type<M2CybercafePanel>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    /// Runs the sign from right to left, and round again.
    void TextAction();
    /// Kit's negotiation. Won, he hands over seat four; refused, he can be asked again.
    void Negotiate1();

    OperationItem* m_Negotiate1Item = nullptr;  ///< done once he has handed over the seat
    Text* m_PlateText = nullptr;
};

}  // namespace Hollowmere
