#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The generator room's lamp panel: two rows of lamps, each of the first row paired with one of the second. A lamp
/// tapped lights; a pair lit one after the other stays lit, in either order. A wrong partner, or two of one row,
/// flickers and puts every lamp out. Every pair lit opens it. Each lamp has a child "light".
class C6GRngineLightLock : public LockBase {
public:
    static void Describe(Type<C6GRngineLightLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int lamp) override;
    /// A skip lights every lamp.
    void LockOpen() override;
    /// Blinks the lamp tapped last.
    void SetLightActive(bool isActive) override;

    int ChooseIndex() const { return m_ChooseIndex; }

    std::vector<int> m_MyKey;  ///< 1 for each lamp of the first row that is lit
    std::vector<int> m_Key;    ///< the partner of each lamp of the first row, counted in the second

private:
    void Judge(int lamp);
    void InitLock();
    void Completel();
    Image* Light(int lamp) const;

    int m_ChooseIndex = -1;
};

}  // namespace Hollowmere
