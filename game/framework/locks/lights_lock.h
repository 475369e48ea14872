#pragma once

#include "game/framework/lock_base.h"

namespace Engine {
class SceneValue;
}

namespace Hollowmere {

/// The other lights that a trigger flips. In scene data it may be the plain list.
struct ToggleLightInfo {
    static void Describe(Type<ToggleLightInfo>& type);

    std::vector<int> m_lightIndex;
};
void Read(const SceneValue& value, ToggleLightInfo& out);

/// Lights of which each flips some others too.
class ToggleLightLockBase : public LockBase {
public:
    static void Describe(Type<ToggleLightLockBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    void LockReset() override;
    /// Back to the start.
    void LockInit();

    std::vector<int> m_MyKey, m_Key;  ///< 1 is on
    std::vector<Image*> m_LightImage;
    std::vector<ToggleLightInfo> m_meterBoxInfo;

protected:
    void CloseInit() override;

private:
    void FadeLight(int index) const;

    std::vector<int> m_InitKey;
};

}  // namespace Hollowmere
