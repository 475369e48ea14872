#pragma once

#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// A panel of lights in hidden groups. Groups 1 to 3 have five lights, which must be lit with no stranger between;
/// each is saved when it is complete. Trigger i is light i, and lights 0-4, 5-9 and 10-14 count down the three numbers.
class M1L2CabinetDownLock : public LockBase {
public:
    static void Describe(Type<M1L2CabinetDownLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;

    std::vector<Image*> m_lightImage;
    std::vector<int> m_MyKey;  ///< each light's group
    std::vector<Text*> m_numberText;
    OperationItem* m_dropItem = nullptr;  ///< runs when the cabinet is shut after its piece was taken

private:
    std::string GroupKey(int group) const { return m_OpreationName + std::to_string(group); }
    int GetLight(int group) const;
    void SetLightColour(int group);
    void ClearLight(int group);
    void ShowNumbers() const;

    std::vector<int> m_Lit;
    int m_CurrKey = 0;  ///< the group being lit, or 0
};

}  // namespace Hollowmere
