/*
 * Draws a random pulling order at set-up, then checks the player's pulls against it as a string of
 * digits. A click records its piece at once and starts the tweezers' sequence; only when that ends
 * is the string so far judged, which opens the lock, leaves it waiting or puts everything back.
 * m_IsMove holds off further clicks in between. Rest positions are taken at set-up, and all later
 * placing of pieces works from them.
 */
#include "game/chapters/ch4/campsite_door.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kStopSeconds = 0.2f;  ///< for each piece between the tweezers' home and their stop
constexpr float kPullSeconds = 0.2f;
constexpr float kGripDegrees = 5;
constexpr int kMostPieces = 10;  ///< the order is written in digits

}  // namespace

REGISTER_COMPONENT(C4CampsiteDoorLock);

void C4CampsiteDoorLock::Describe(Type<C4CampsiteDoorLock>& type) {
    using Lock = C4CampsiteDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_MaxCount>()
        .Field<&Lock::m_Distance>()
        .Field<&Lock::m_TweezersTrans>()
        .Field<&Lock::m_m_TweezersPoint>()
        .Field<&Lock::m_TweezersInterval>();
}

void C4CampsiteDoorLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_TweezersTrans).Length(m_MoveTrans, Count(m_Triggers));
    data.That(m_MaxCount, m_MaxCount >= 1 && m_MaxCount <= std::min(kMostPieces, Count(m_MoveTrans)),
              "must lie between 1 and the number of pieces, and be 10 at most");
}

// Draws without replacement: each pick leaves the list, so every digit from 0 to m_MaxCount - 1
// appears once in m_Key. Pieces numbered m_MaxCount or higher are never part of the order, so
// pulling one is a mistake.
void C4CampsiteDoorLock::CloseInit() {
    std::vector<int> left(std::max(m_MaxCount, 0));
    std::iota(left.begin(), left.end(), 0);
    m_Key.clear();
    while (!left.empty()) {
        const int at = Random::Range(0, Count(left));
        m_Key += static_cast<char>('0' + left[at]);
        left.erase(left.begin() + at);
    }
    m_MyKey.clear();
    m_RegionPos.clear();
    for (const Node* piece : m_MoveTrans) m_RegionPos.push_back(piece->AnchoredPosition());
    LockBase::CloseInit();
}

void C4CampsiteDoorLock::Btn_TriggerClick(int index) {
    if (Input::TouchCount() > 1 || m_IsMove || !InRange(m_MoveTrans, index) || index >= kMostPieces) return;
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable()) return;
    m_MyKey += static_cast<char>('0' + index);
    m_IsMove = true;
    // With an interval of 120, piece 3 puts the stop 360 along x from home, reached in 0.6
    // seconds; piece 0 is pulled from home itself.
    const Vec2 stop(m_m_TweezersPoint.x + static_cast<float>(m_TweezersInterval * index), m_m_TweezersPoint.y);
    Sequence::Create(m_TweezersTrans)
        .Append(Tweens::Move(m_TweezersTrans, stop, kStopSeconds * static_cast<float>(index)))
        .Append(Tweens::Rotate(m_TweezersTrans, kGripDegrees, kPullSeconds))
        .Append(Tweens::Move(m_TweezersTrans, m_m_TweezersPoint, kPullSeconds))
        .Join(Tweens::Rotate(m_TweezersTrans, 0, kPullSeconds))
        .Join(Tweens::Move(m_MoveTrans[index], m_RegionPos[index] + m_Distance, kPullSeconds))
        .AppendCallback([this] { Arrive(); });
}

void C4CampsiteDoorLock::Arrive() {
    m_IsMove = false;
    // With the order 20314, pulling 2 and then 0 gives 20, a prefix, and the lock waits. Pulling 2
    // twice gives 22, which can't be a prefix as no digit repeats, so the pieces go back.
    if (m_MyKey == m_Key) {
        // Cleared so that LockOpen doesn't take a solved door for a skipped one and place every
        // piece itself.
        m_IsSkip = false;
        LockOpen();
    } else if (!m_Key.starts_with(m_MyKey)) {
        PutBack();
    }
}

void C4CampsiteDoorLock::PutBack() {
    // A pull under way ends here, so that it neither lands its piece nor judges it after the reset.
    StopPiece(m_TweezersTrans);
    StopPieces(m_MoveTrans);
    m_IsMove = false;
    m_TweezersTrans->SetAnchoredPosition(m_m_TweezersPoint);
    m_TweezersTrans->SetRotation(0);
    for (int piece = 0; piece < Count(m_MoveTrans) && piece < Count(m_RegionPos); ++piece)
        m_MoveTrans[piece]->SetAnchoredPosition(m_RegionPos[piece]);
    m_MyKey.clear();
}

void C4CampsiteDoorLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        StopPiece(m_TweezersTrans);
        StopPieces(m_MoveTrans);
        m_IsMove = false;
        // Targets are counted from the rest positions, so a piece that was already out doesn't
        // move twice as far.
        for (int piece = 0; piece < Count(m_MoveTrans) && piece < Count(m_RegionPos); ++piece)
            m_MoveTrans[piece]->SetAnchoredPosition(m_RegionPos[piece] + m_Distance);
    }
    LockBase::LockOpen();
}

void C4CampsiteDoorLock::LockReset() {
    LockBase::LockReset();
    if (IsPlayable()) PutBack();
}

}  // namespace Hollowmere
