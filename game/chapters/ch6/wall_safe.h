#pragma once

#include <vector>

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The bedroom's wall safe: holding one of two buttons turns the dial a whole turn in 2 s, the left one
/// anticlockwise and the right one clockwise; letting go reads the mark the dial has reached, one of eight, and the
/// dial turns back to rest. Each step of the code is a button and a mark; the last one opens it once the dial rests.
class C6MBSafeBoxLock : public LockBase {
public:
    static void Describe(Type<C6MBSafeBoxLock>& type);

    static constexpr int kMarks = 8;

    void Check(DataCheck& check) const override;
    void OnClickDown(int button);
    /// Whichever button is let go, the one held counts.
    void OnClickUp(int button);
    /// Its reset button does nothing: the steps entered stay until a wrong one.
    void LockReset() override {}

    /// The mark the dial points at now: its clockwise angle from the top in eighths of a turn, rounded.
    int Position() const;
    int StepsEntered() const { return m_KeyIndex; }
    bool IsTurning() const { return m_IsAnim; }

private:
    void Turn(float to, float seconds, Action done);

    Node* m_PointerTrans = nullptr;
    std::vector<int> m_Key, m_ContraryKey;
    int m_KeyIndex = 0, m_ChooseIndex = -1;
    bool m_IsComplete = false, m_IsAnim = false, m_TouchUp = false;
    float m_RestAngle = 0, m_Turned = 0;  ///< where the dial rests, and how far this turn has taken it
};

}  // namespace Hollowmere
