/*
 * Turns a drag into a push of the head and reports it to the ball board. OnDrag picks the
 * direction, Move refuses or plays the push, and the callback at its end hands the direction to
 * SetHeadMove and puts the second head at its own offset. Once the board's head item is done,
 * drags do nothing and Init places both heads where the board says.
 */
#include "game/chapters/ch7/wall_head.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {
namespace {

constexpr char kRefusal[] = "D1_001";
constexpr char kMoveSound[] = "Move";

}  // namespace

REGISTER_COMPONENT(M7KTHeadWallPop);

void M7KTHeadWallPop::Describe(Type<M7KTHeadWallPop>& type) {
    using Pop = M7KTHeadWallPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_Index>()
        .Field<&Pop::m_M7SMoveBallLock>()
        .Field<&Pop::m_HeadTrans>()
        .Field<&Pop::m_MainHeadTrans>()
        .Field<&Pop::m_MoveInterval>()
        .Field<&Pop::m_MainMoveInterval>();
}

// Up is positive y, so direction 2 with a distance of 80 gives {-80, 0}. Any number outside 0 to 3
// gives no offset, which leaves the head at its centre.
Vec2 M7KTHeadWallPop::GetMovePoint(int direction, float distance) {
    switch (direction) {
        case 0: return {0, distance};
        case 1: return {0, -distance};
        case 2: return {-distance, 0};
        case 3: return {distance, 0};
        default: return {0, 0};
    }
}

bool M7KTHeadWallPop::IsHeadsDone() const {
    return m_M7SMoveBallLock && m_M7SMoveBallLock->m_HeadMoveItem && m_M7SMoveBallLock->m_HeadMoveItem->IsDone();
}

void M7KTHeadWallPop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    if (!IsHeadsDone()) return;
    const int direction = m_M7SMoveBallLock->GetLocationIndex(m_Index);
    if (m_HeadTrans) m_HeadTrans->SetAnchoredPosition(GetMovePoint(direction, static_cast<float>(m_MoveInterval)));
    if (m_MainHeadTrans)
        m_MainHeadTrans->SetAnchoredPosition(GetMovePoint(direction, static_cast<float>(m_MainMoveInterval)));
}

void M7KTHeadWallPop::OnDrag(const PointerEvent& event) {
    if (IsHeadsDone()) return;
    // The reach is tested on this one event's delta, with nothing summed between events, so a drag
    // arriving in steps under 10 never pushes.
    const Vec2 moved = event.CanvasDelta();
    if (moved.y >= kDragReach) {
        Move(0);
    } else if (moved.y <= -kDragReach) {
        Move(1);
    }
    // On a diagonal the vertical push wins: once it has started, m_IsMove makes this second call
    // return.
    if (moved.x <= -kDragReach) {
        Move(2);
    } else if (moved.x >= kDragReach) {
        Move(3);
    }
}

void M7KTHeadWallPop::Move(int direction) {
    if (!m_M7SMoveBallLock || !m_HeadTrans) return;
    if (!m_M7SMoveBallLock->Value()) {
        StartChat(kRefusal, {}, false);
        return;
    }
    if (m_IsMove || IsHeadsDone()) return;
    PlayEffect(kMoveSound);
    m_IsMove = true;
    // The head returns to the centre before it goes out, 0.6 seconds in all, and the board hears
    // of the push only then.
    Sequence::Create(this)
        .Append(Tweens::Move(m_HeadTrans, {0, 0}, kMoveSeconds))
        .Append(Tweens::Move(m_HeadTrans, GetMovePoint(direction, static_cast<float>(m_MoveInterval)), kMoveSeconds))
        .AppendCallback([this, direction] {
            m_IsMove = false;
            m_Direction = direction;
            m_M7SMoveBallLock->SetHeadMove(m_Index, direction);
            if (m_MainHeadTrans)
                m_MainHeadTrans->SetAnchoredPosition(GetMovePoint(direction, static_cast<float>(m_MainMoveInterval)));
        });
}

}  // namespace Hollowmere
