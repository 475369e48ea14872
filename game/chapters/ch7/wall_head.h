#pragma once

#include "engine/input/pointer.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class M7SMoveBallLock;

/// A close-up of one of the pub's wall heads. Once the ball board is solved, a drag pushes the head up, down, left
/// or right; the ball board notes the last way of each head and completes the heads once each went the way its
/// animal stands on the board's frame. Done, every head shows the way of the animal standing on its own place.
class M7KTHeadWallPop : public BagPopBase, public DragHandler {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kDragReach = 10;

    static void Describe(Type<M7KTHeadWallPop>& type);

    /// The offset of a head pushed that way by `distance`.
    static Vec2 GetMovePoint(int direction, float distance);

    void Init(const Strings& paramters) override;
    void OnDrag(const PointerEvent& event) override;
    /// One push of the head; before the ball board is solved the doctor only says that it will not go.
    void Move(int direction);

    bool IsMove() const { return m_IsMove; }

    int m_Index = 0;
    M7SMoveBallLock* m_M7SMoveBallLock = nullptr;
    Node* m_HeadTrans = nullptr;
    Node* m_MainHeadTrans = nullptr;
    int m_MoveInterval = 80;
    int m_MainMoveInterval = 0;
    int m_Direction = -1;

private:
    bool IsHeadsDone() const;

    bool m_IsMove = false;
};

}  // namespace Hollowmere
