#pragma once

#include <functional>

#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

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
/// The lights as they stand, with a button for each entry of `links`.
Rules::Lights LightsBoard(const std::vector<int>& lights, const std::vector<int>& goal,
                          const std::vector<ToggleLightInfo>& links);
/// Presses a button of `lights`, and calls `show` for the button's light and then each linked one. True when the
/// lights then show the goal.
bool PressLight(std::vector<int>& lights, const std::vector<int>& goal, const std::vector<ToggleLightInfo>& links,
                int button, const std::function<void(int light)>& show);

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
    Rules::Lights Board() const { return LightsBoard(m_MyKey, m_Key, m_meterBoxInfo); }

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
