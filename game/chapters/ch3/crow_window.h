#pragma once

#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The lighthouse window, across which a crow flies again and again until the fish set out for it brings it down.
class M3Lighthouse2WindowsPop : public BagPopBase {
public:
    static void Describe(Type<M3Lighthouse2WindowsPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    void OnClickCrow();

    bool IsFlying() const { return m_IsFlying; }

private:
    void Fly();
    void StopFlight();

    OperationItem* m_UseFishItem = nullptr;
    OperationItem* m_CrowFlyItem = nullptr;
    Image* m_CrowFlyImage = nullptr;
    bool m_IsFlying = false;
    int m_Flight = 0;  ///< counts flights, so that the calls of one that was stopped do nothing
};

}  // namespace Hollowmere
