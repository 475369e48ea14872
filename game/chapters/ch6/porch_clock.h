#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// The porch clock: hands set a position at a tap, in three stages. A stage whose hands all stand at its target
/// swings the pendulum once more than the stage before, rings and is saved; the third opens it.
class M6DFClockLock : public LockBase {
public:
    static void Describe(Type<M6DFClockLock>& type);

    static constexpr int kStages = 3;

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, the hands stand at the last stage's target.
    void LockOpen() override;
    /// The current stage's start positions; not while the pendulum swings.
    void LockReset() override;
    /// With every stage saved but the lock itself held back, tries to open it again.
    void Open() override;

    int Stage() const { return m_Index; }
    const std::vector<int>& Hands() const { return m_MyKey; }
    /// The positions that the current stage asks of the hands.
    const std::vector<int>& Target() const { return m_Key[m_Index].Array; }
    bool IsSwinging() const { return m_IsAnim; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void ComputePower();
    void InitRotate();
    void SetHands(const std::vector<int>& positions) const;
    void DoClockAnim(int loops);
    bool IsStageDone() const { return m_MyKey == m_Key[m_Index].Array; }

    std::vector<Node*> m_moveTrans, m_MainMoveTrans;
    int m_MaxKey = 0;
    bool m_IsObey = true;
    std::vector<CustomArrays> m_initKey, m_Key;
    Image* m_ClockImage = nullptr;
    /// Said when a stage but the last has rung, so that a clock heard with the sound off still tells that it took
    /// the time.
    std::string m_StageTip;
    int m_Power = 0, m_Index = 0;
    std::vector<int> m_MyKey;
    bool m_IsAnim = false;
};

}  // namespace Hollowmere
