#pragma once

#include <vector>

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The star in the lake wall: a square frame of loose blocks, a star among them, that two buttons turn a quarter at a
/// time. At the end of a turn the blocks fall inside the frame, and baffles swing open or shut with the frame's way.
/// The lock has no answer of its own: a goal trigger in the scene opens it when the star arrives, or a skip does.
class C4WallStarLock : public LockBase {
public:
    static void Describe(Type<C4WallStarLock>& type);

    void Check(DataCheck& check) const override;
    void Close() override;
    /// Button 1 turns one way, button 0 the other. Presses during a turn add further quarter turns.
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    /// Once the star is home nothing falls any more, so that no block slides into the cup after it.
    void LockOpen() override;

    int Orientation() const { return m_MyKey; }
    bool IsFalling() const { return m_IsFalling; }

    int m_MaxKey = 4;
    /// Where the blocks lie, in the order of `m_BlockTrans`, once the lock is solved: the frame upright and the blocks
    /// at rest on its floor, as the room shows them. A block without a place keeps the scene's.
    std::vector<Vec2> m_SolvedBlock;

private:
    void OpenInit() override;
    void CloseInit() override;
    /// Falling blocks are solid; resting ones are only triggers and keep still.
    void SetGravityScale(bool isOn);

    Node* m_RotateTans = nullptr;
    std::vector<Node*> m_BlockTrans, m_BafflingTans;
    int m_Power = 0;
    int m_MyKey = 0;
    std::vector<Vec2> m_InitBlock;
    bool m_IsFalling = false;
};

}  // namespace Hollowmere
