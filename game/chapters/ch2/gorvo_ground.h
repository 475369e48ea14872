#pragma once

#include "game/framework/locks/order_locks.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"

// Gorvo ground: the clouds that drift over it, its pipeline, the well, the flower bed and the stone terraces' switch
// box.

namespace Hollowmere {

/// The ground itself. Its clouds drift left, each at its own pace, and come round again from the right.
class M2GorvoGround : public MPanelBase {
public:
    static void Describe(Type<M2GorvoGround>& type);

    void Check(DataCheck& check) const override;
    void OnFixedUpdate() override;
    /// Counts the taps on the pipeline; from the eleventh on, each one also marks the pipeline found out.
    void OnClickPipeline();

private:
    std::vector<Image*> m_CloudImage;
    std::vector<float> m_CloudTimes;  ///< units a second, for each cloud
};

/// The well: a close-up with nothing of its own.
class M2MUWellPop : public BagPopBase {
public:
    static void Describe(Type<M2MUWellPop>& type);
};

/// The flower bed, whose leaves turn all together.
class M2NRBedPop : public BagPopBase {
public:
    static void Describe(Type<M2NRBedPop>& type);

    /// Turns every leaf `roate` degrees further; turns started while one runs add up.
    void RoateLeaf(int roate, float times);
    void RoateLeaf02(int roate) { RoateLeaf(roate, 0.2f); }
    void RoateLeaf1(int roate) { RoateLeaf(roate, 1.5f); }

private:
    std::vector<Image*> m_LeafImage;
};

/// The switch box on the stone terraces: switches thrown in order.
class M2StonTerraces1SwitchBoxLock : public LockSequenceBase {
public:
    static void Describe(Type<M2StonTerraces1SwitchBoxLock>& type);
};

/// Floats a picture to and fro between two points, starting after a pause of its own.
class QnWFloatMove : public Component {
public:
    static void Describe(Type<QnWFloatMove>& type);

    void Check(DataCheck& check) const override;
    void OnStart() override;

private:
    Node* m_tans = nullptr;  ///< what floats; this node when left out
    Vec2 m_Move;             ///< the far end
    float m_MoveTimes = 1;   ///< seconds each way
    Vec2 m_InitPoint;        ///< the near end; this node's place when `m_tans` is left out
};

}  // namespace Hollowmere
