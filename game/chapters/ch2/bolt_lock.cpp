/*
 * Draws or bangs a bolt when it is tapped, and opens the door once the last one has slid out.
 * m_MyKey records which bolts are drawn, and BoltBoard decides from it whether another may follow.
 * Taps and skips take different paths to the opening: a tap moves one bolt, while a skip slides
 * them all and holds back taps and resets until they are out.
 */
#include "game/chapters/ch2/bolt_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kDrawSeconds = 1;
constexpr float kBangSeconds = 0.5f;
constexpr char kBangSound[] = "IronCollision";
constexpr char kHeldTip[] = "2_221";

}  // namespace

REGISTER_COMPONENT(M2BoltLock);
REGISTER_BOARD(M2BoltLock);

void M2BoltLock::Describe(Type<M2BoltLock>& type) {
    using Lock = M2BoltLock;
    type.Extends<LockBase>().Field<&Lock::m_boltImage>().Field<&Lock::m_MovePoint>().Field<&Lock::m_FailMovePoint>();
}

void M2BoltLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_boltImage, BoltBoard::kBolts)
        .Length(m_Triggers, BoltBoard::kBolts)
        .Length(m_MovePoint, BoltBoard::kBolts)
        .Length(m_FailMovePoint, BoltBoard::kBolts);
}

void M2BoltLock::CloseInit() {
    LockBase::CloseInit();
    m_MyKey = {};
    m_InitPoint.clear();
    // The resting places are read from the scene before anything moves. Draw, Bang, PushBack and
    // LockReset all rely on them.
    for (const Image* bolt : m_boltImage) m_InitPoint.push_back(bolt->GetNode()->AnchoredPosition());
}

void M2BoltLock::OpenInit() {
    LockBase::OpenInit();
    m_MyKey.fill(true);
    for (int bolt = 0; bolt < BoltBoard::kBolts; ++bolt)
        m_boltImage[bolt]->GetNode()->SetAnchoredPosition(m_MovePoint[bolt]);
}

void M2BoltLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // A bolt that is already drawn ignores taps, so it cannot be pushed back by hand.
    if (m_IsSliding || !InRange(m_boltImage, index) || m_MyKey[index]) return;
    IsCanMove(index) ? Draw(index) : Bang(index);
}

void M2BoltLock::Draw(int index) {
    // Marked before the slide starts, so the next tap is judged with this bolt already out.
    m_MyKey[index] = true;
    Node* bolt = m_boltImage[index]->GetNode();
    // Cut short mid-bang, it starts from where it rests.
    StopPiece(bolt);
    bolt->SetAnchoredPosition(m_InitPoint[index]);
    Tweens::Move(bolt, m_MovePoint[index], kDrawSeconds).OnComplete([this, index] {
        if (index != BoltBoard::kBolts - 1) return;
        if (!CanOpen()) return PushBack(index);
        m_IsSkip = false;
        LockOpen();
    });
}

// The door may not open yet: the last bolt goes back in, to be drawn again once it may.
void M2BoltLock::PushBack(int index) {
    // Without the mark cleared, the bolt would count as drawn and ignore the tap that should draw
    // it again.
    m_MyKey[index] = false;
    Tweens::Move(m_boltImage[index]->GetNode(), m_InitPoint[index], kDrawSeconds);
}

void M2BoltLock::Bang(int index) {
    Node* bolt = m_boltImage[index]->GetNode();
    StopPiece(bolt);
    // Repeated taps start each bang from the resting place instead of adding up from wherever the
    // last one was cut off.
    bolt->SetAnchoredPosition(m_InitPoint[index]);
    PlayEffect(kBangSound);
    Sequence::Create(bolt)
        .Append(Tweens::Move(bolt, m_FailMovePoint[index], kBangSeconds))
        .Append(Tweens::Move(bolt, m_InitPoint[index], kBangSeconds))
        .AppendCallback([this] { ShowTop(kHeldTip); });
}

void M2BoltLock::LockOpen() {
    if (!CanOpen() || m_IsSliding) return;
    // When the door is opened by play, the last bolt has already slid out, so there is nothing to
    // wait for.
    if (!m_IsSkip) return LockBase::LockOpen();
    m_IsSliding = true;
    SetCanTouch(false);
    m_MyKey.fill(true);
    for (int bolt = 0; bolt < BoltBoard::kBolts; ++bolt) {
        Node* node = m_boltImage[bolt]->GetNode();
        StopPiece(node);
        Tweens::Move(node, m_MovePoint[bolt], kDrawSeconds);
    }
    Delay(kDrawSeconds, [this] {
        SetCanTouch(true);
        m_IsSliding = false;
        // Calls the base directly: m_IsSkip is still set, so going through this override would
        // start the slide over again.
        LockBase::LockOpen();
    });
}

void M2BoltLock::LockReset() {
    // The delayed opening of a skip would still come after a reset, with the bolts back in, so the
    // reset is refused until it is done.
    if (m_IsSliding) return;
    LockBase::LockReset();
    m_MyKey = {};
    for (int bolt = 0; bolt < BoltBoard::kBolts; ++bolt) {
        Node* node = m_boltImage[bolt]->GetNode();
        StopPiece(node);
        node->SetAnchoredPosition(m_InitPoint[bolt]);
    }
}

}  // namespace Hollowmere
