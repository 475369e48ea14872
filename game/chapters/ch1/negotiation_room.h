#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

class MissionBase;

/// Toby's room, where the chapter ends with the negotiation and its verdict.
class M1NegotiationRoom : public MPanelBase {
public:
    static void Describe(Type<M1NegotiationRoom>& type);

    void Check(DataCheck& check) const override;
    void ShowNegotiation();
    void ShowAeolianBells();

private:
    void ShowVerdict();

    Image* m_AeolianBellsImage = nullptr;
    MissionBase* m_Misson = nullptr;
};

}  // namespace Hollowmere
