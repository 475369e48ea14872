#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/lights_lock.h"

namespace Hollowmere {

using LightOnInfoIndex = ToggleLightInfo;

/// The ring network's lights board. Every light starts dark; a press flips it and its listed neighbours, fading its
/// picture, and the board opens when the lit lights are those of `m_Key`.
class M2TetrisLightOnLock : public LockBase {
public:
    static void Describe(Type<M2TetrisLightOnLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    void LockOpen() override;
    Rules::Lights Board() const { return LightsBoard(m_MyKey, m_Key, m_meterBoxInfo); }

private:
    void CloseInit() override;
    /// Fades the light's picture to what `m_MyKey` has: out when lit, in when dark.
    void FadeLight(int index);

    std::vector<int> m_Key, m_MyKey;  ///< 1 is lit
    std::vector<Image*> m_LightImage;
    std::vector<LightOnInfoIndex> m_meterBoxInfo;
};

}  // namespace Hollowmere
