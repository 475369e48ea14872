#pragma once

#include <vector>

#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// The lake's ring of sliding switches: a tap flips a switch and its two neighbours, the first and the last being
/// neighbours too. The deal flips all but one of the switches in a random order, so it can always be undone.
class C4LakeSwitch : public LockBase {
public:
    static void Describe(Type<C4LakeSwitch>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, every switch slides to state 0 first.
    void LockOpen() override;
    void LockReset() override;

    Rules::Lights Board() const;
    const std::vector<int>& Dealt() const { return m_initKey; }

    float m_Interval = 65;

private:
    void CloseInit() override;
    void Flip(int index);
    void Slide(float seconds) const;

    std::vector<int> m_MyKey, m_Key, m_initKey;
};

}  // namespace Hollowmere
