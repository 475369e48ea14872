#pragma once

#include "engine/ui/image.h"
#include "game/chapters/ch2/sum_box.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/lights_lock.h"

namespace Hollowmere {

using BoxLightOnInfoIndex = ToggleLightInfo;

/// The ring network's box of sums. Each lamp steps through the colours of `m_LightSprite`, and each number cell counts
/// the colours of its group of lamps. It opens when every cell shows its target.
///
/// The targets are the sums that the solution `m_CompleteKey` makes; data may leave `m_Key` out, and where it gives
/// it, it must agree.
class M2RNBoxLock : public LockBase {
public:
    static void Describe(Type<M2RNBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    void LockOpen() override;
    SumBox Board() const;

private:
    void OpenInit() override;
    void CloseInit() override;
    void InitLock();
    /// Counts the groups again and shows each cell met or unmet.
    void SetLightKey();
    void ShowLamp(int index);
    /// Every cell met and every lamp as the solution has it.
    void ShowSolution();

    std::vector<int> m_Key, m_MyKey;
    std::vector<Image*> m_NumberImage;
    std::vector<SpriteRef> m_NumberSprite;  ///< target k is shown unmet by entry k - 1, met by entry k + 2
    std::vector<int> m_LightKey;
    std::vector<SpriteRef> m_LightSprite;  ///< one for each colour
    std::vector<BoxLightOnInfoIndex> m_LightIndex;
    std::vector<int> m_CompleteKey;
};

}  // namespace Hollowmere
