/*
 * Plays the bells' swings and sounds, and leaves the judging of the order to a BellOrder. A tap
 * goes to Ring, which may refuse it; otherwise the bell swings, and the end of the swing comes
 * back through EndSwing to open the lock, swing all the bells or do nothing. m_SmallBellSeq holds
 * the running swing of each bell, so that it can be cut short.
 */
#include "game/chapters/ch2/bell_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

constexpr char kBellSound[] = "Bell";

/// The swing dies away: each pair of strokes is shorter and quicker than the one before.
struct Stroke {
    float degrees, seconds;
};
// Run one after another, the strokes take 1.05 seconds and end upright.
constexpr Stroke kSwing[] = {{30, 0.24f}, {-30, 0.24f}, {20, 0.18f}, {-20, 0.18f},
                             {10, 0.09f}, {-10, 0.09f}, {0, 0.03f}};

}  // namespace

REGISTER_COMPONENT(M2SPWREarBellLock);
REGISTER_BOARD(M2SPWREarBellLock);

void M2SPWREarBellLock::Describe(Type<M2SPWREarBellLock>& type) {
    using Lock = M2SPWREarBellLock;
    type.Extends<LockBase>().Field<&Lock::m_Key>().Field<&Lock::m_SmallBellImage>().Operation("BellSeqKill",
                                                                                              &Lock::BellSeqKill);
}

void M2SPWREarBellLock::Check(DataCheck& check) const {
    check.Require(!m_Triggers.empty() && m_SmallBellImage.size() == m_Triggers.size(), "needs a bell for each trigger");
    // The order is compared as one string of digits, where a bell 10 would read the same as bell 1
    // followed by bell 0.
    check.Require(m_Triggers.size() <= 10, "has at most ten bells, one digit each");
    check.Require(
        !m_Key.empty() &&
            std::ranges::all_of(m_Key, [this](char bell) { return bell >= '0' && bell < '0' + Count(m_Triggers); }),
        "m_Key must be bell numbers, each below the number of bells");
}

void M2SPWREarBellLock::CloseInit() {
    LockBase::CloseInit();
    m_Order = BellOrder(m_Key, Count(m_Triggers));
    m_SmallBellSeq.assign(m_Triggers.size(), Tween());
}

void M2SPWREarBellLock::Btn_TriggerClick(int index) {
    // Ring marks the bell as swinging and adds it to the order, so it must be asked before the
    // animation starts.
    if (!IsPlayable() || !m_Order.Ring(index)) return;
    SmallBellAction(index);
}

void M2SPWREarBellLock::SmallBellAction(int index) {
    if (!InRange(m_SmallBellImage, index)) return;
    PlayEffect(kBellSound);
    // A bell rung again while it swings out starts over; the old swing must not end it as well.
    StopBell(index);
    Sequence swing = Sequence::Create(this);
    for (const Stroke& stroke : kSwing) {
        swing.Append(Tweens::Rotate(m_SmallBellImage[index], stroke.degrees, stroke.seconds).SetEase(Ease::Linear));
    }
    m_SmallBellSeq[index] = swing.OnComplete([this, index] { EndSwing(index); });
}

void M2SPWREarBellLock::EndSwing(int index) {
    // A swing that outlasts the opening, or a skip, ends on a solved lock: it judges nothing and rings nothing.
    if (!IsPlayable()) return;
    switch (m_Order.EndSwing(index)) {
        case BellOrder::SwingEnd::kOpens:
            // By now the order counts itself as open and would refuse every further ring. Forget
            // makes it playable again.
            if (!CanOpen()) {
                m_Order.Forget();
                break;
            }
            m_IsSkip = false;
            LockOpen();
            break;
        case BellOrder::SwingEnd::kWrong: InitLock(); break;
        case BellOrder::SwingEnd::kNothing: break;
    }
}

void M2SPWREarBellLock::InitLock() {
    // These swings bypass Ring, so they add nothing to the order. When they end with nothing newly
    // rung, the empty order is shorter than the key and is not judged wrong again.
    for (int bell = 0; bell < Count(m_SmallBellImage); ++bell) SmallBellAction(bell);
}

void M2SPWREarBellLock::StopBell(int index) {
    m_SmallBellSeq[index].Kill();
    m_SmallBellSeq[index] = Tween();
    StopPiece(m_SmallBellImage[index]);
}

void M2SPWREarBellLock::BellSeqKill() {
    if (HasBadData() || m_SmallBellSeq.empty()) return;
    for (int bell = 0; bell < Count(m_SmallBellImage); ++bell) {
        StopBell(bell);
        // A swing that is cut short leaves the bell at a slant, so it is set upright by hand.
        m_SmallBellImage[bell]->GetNode()->SetRotation(0);
    }
    m_Order.StopSwinging();
}

void M2SPWREarBellLock::LockReset() {
    LockBase::LockReset();
    BellSeqKill();
    // BellSeqKill clears the swinging marks but keeps what has been rung. Reset drops that too.
    m_Order.Reset();
}

}  // namespace Hollowmere
