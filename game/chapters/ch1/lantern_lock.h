#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/lights_lock.h"

namespace Hollowmere {

using LightOnInfo = ToggleLightInfo;

/// The grave lanterns. All burn at first, and each one takes some others with it when it is put out or lit.
class M1CLightOnPop : public LockBase {
public:
    static void Describe(Type<M1CLightOnPop>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    void LockOpen() override;

    /// The stick is seen only by the light of one lantern; for any other these do nothing.
    void ShowStick(int index);
    void HideStick(int index);
    Rules::Lights Board() const { return LightsBoard(m_MyKey, m_Key, m_meterBoxInfo); }

private:
    void CloseInit() override;
    /// Shows the light as `m_MyKey` has it.
    void SetOut(int index);

    std::vector<int> m_Key, m_MyKey;  ///< 1 is out
    std::vector<Image*> m_LightImage;
    std::vector<LightOnInfo> m_meterBoxInfo;
    Image* m_StickImage = nullptr;
};

}  // namespace Hollowmere
