#pragma once

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Glasses that are filled from the bottle selected in the bag. Trigger i is glass i. A reset leaves them as they are.
class M1L2DosageLock : public LockBase {
public:
    static void Describe(Type<M1L2DosageLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Uses up all the bottles.
    void LockOpen() override;
    void ChangeColor(int vessel, int bottle);

    std::vector<Image*> m_vesselImage;  ///< the liquids
    std::vector<int> m_myKey, m_key;    ///< the bottle poured into each glass, and the right one
    std::vector<Color> m_colorValue;
    Strings m_itemName;
};

}  // namespace Hollowmere
