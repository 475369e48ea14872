#pragma once

#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// The tower's peg box: sliders that each step one hole on when tapped, and from the last hole back to the first; it
/// opens when every slider stands in the hole that the ringers' card shows. Unlike the family's, the sliders start
/// where the scene says (`m_MyKey`), and are put there at set-up; a reset leaves them where they are.
///
/// Scene: `m_Triggers` the sliders' buttons, `m_MoveTrans` the sliders, laid out in their first hole, `m_MaxKey` the
/// holes a slider has, `m_Distance` the offset of one hole, `m_MyKey` the starting holes and `m_Key` the card's. A
/// slider travels `m_MaxKey` - 1 steps from its first hole: 80 down for the plan's three holes 40 apart.
class M7SmallBoxLock : public LockMoveBase {
public:
    static void Describe(Type<M7SmallBoxLock>& type);

protected:
    void CloseInit() override;
    std::vector<int> Start() const override { return m_MyKey; }
};

}  // namespace Hollowmere
