/*
 * Runs a lock of three coupled rings, the ring items that pass drags to it, and a separate lock
 * whose places take stones. A drag is accepted per ring through `m_IsMove`: the begin sets the
 * flag, each move becomes a turn through `CircleRotate`, and the end clears it and tests the
 * result. The angles are not kept apart from the scene: `Board()` reads them back from the nodes,
 * so running turns must be completed before it is judged.
 */
#include "game/chapters/ch2/sundial_lock.h"

#include <cmath>
#include <random>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr char kMoveSound[] = "Move";
constexpr char kAfterCircleChat[] = "D2_048";
constexpr float kChatDelay = 2;
constexpr int kDeals = 64;

/// From 0 up to 360, as a ring reads its angle.
int Reading(const Node* ring) {
    // Rounded before the remainder is taken, so 359.6 becomes 360 and then 0; -30 gives -30 here
    // and 330 below.
    const int degrees = static_cast<int>(std::lround(ring->Rotation())) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

REGISTER_COMPONENT(M2SPWR2CircleRotateLock);
REGISTER_BOARD(M2SPWR2CircleRotateLock);
REGISTER_COMPONENT(M2SPWR2CircleItem);
REGISTER_COMPONENT(M2SPWR2MagicCircle);

void M2SPWR2CircleRotateLock::Describe(Type<M2SPWR2CircleRotateLock>& type) {
    using Lock = M2SPWR2CircleRotateLock;
    type.Extends<LockBase>().Field<&Lock::m_moveTrans>().Field<&Lock::m_MainMoveTrans>().Field<&Lock::m_Excursion>();
}

void M2SPWR2CircleRotateLock::Check(DataCheck& check) const {
    check.Require(Count(m_moveTrans) == CoupledRings::kRings, "needs three rings");
    check.Require(m_MainMoveTrans.size() <= m_moveTrans.size(), "m_MainMoveTrans follows the rings, at most one each");
    // Near 60 degrees the deal can draw nothing that keeps the neighbours apart.
    check.Require(m_Excursion > 0 && m_Excursion < 45, "m_Excursion must be between 1 and 44 degrees");
}

void M2SPWR2CircleRotateLock::CloseInit() {
    LockBase::CloseInit();
    const auto angles = CoupledRings::Deal(m_Excursion, [](int first, int end) { return Random::Range(first, end); });
    m_initKey.assign(angles.begin(), angles.end());
    // Drags are tested against this vector's range, so none is taken up before it has been sized
    // here.
    m_IsMove.assign(m_moveTrans.size(), false);
    // The copy also gives `m_MyKey` its length, which `InitRotate` needs as it writes by index.
    m_MyKey = m_initKey;
    InitRotate();
}

void M2SPWR2CircleRotateLock::TurnTo(Node* ring, float degrees) const {
    // A turn still running would go on after the angle is set and carry the ring away from it.
    Tweens::Complete(ring);
    ring->SetRotation(degrees);
}

void M2SPWR2CircleRotateLock::InitRotate() {
    for (int ring = 0; ring < Count(m_moveTrans); ++ring) {
        m_MyKey[ring] = m_initKey[ring];
        TurnTo(m_moveTrans[ring], static_cast<float>(m_initKey[ring]));
    }
    for (int ring = 0; ring < Count(m_MainMoveTrans); ++ring) {
        TurnTo(m_MainMoveTrans[ring], static_cast<float>(m_initKey[ring]));
    }
}

CoupledRings M2SPWR2CircleRotateLock::Board() const {
    CoupledRings rings{.excursion = m_Excursion};
    // Bounded by both counts, so data with too few rings leaves the remaining angles at their
    // default instead of reading past the list.
    for (int ring = 0; ring < CoupledRings::kRings && ring < Count(m_moveTrans); ++ring) {
        rings.angles[ring] = Reading(m_moveTrans[ring]);
    }
    return rings;
}

std::vector<std::pair<std::string, CoupledRings>> M2SPWR2CircleRotateLock::Deals() const {
    std::vector<std::pair<std::string, CoupledRings>> deals;
    // The fixed seed makes the draws repeatable: each call returns the same list of starts.
    std::mt19937 draws(2);
    for (int deal = 0; deal < kDeals; ++deal) {
        const auto angles = CoupledRings::Deal(m_Excursion, [&draws](int first, int end) {
            // The deal's `end` is exclusive, while this distribution includes its upper bound: a
            // range of 0 to 360 must draw 0 to 359.
            return std::uniform_int_distribution<int>(first, end - 1)(draws);
        });
        deals.emplace_back("deal " + std::to_string(deal), CoupledRings{.angles = angles, .excursion = m_Excursion});
    }
    return deals;
}

void M2SPWR2CircleRotateLock::OnBeginDrag(int index) {
    if (IsPlayable() && InRange(m_IsMove, index)) m_IsMove[index] = true;
}

void M2SPWR2CircleRotateLock::OnDrag(int index, const PointerEvent& event) {
    if (!IsPlayable() || !InRange(m_IsMove, index) || !m_IsMove[index]) return;
    const Vec2 delta = event.CanvasDelta();
    const float dx = delta.x, dy = delta.y;
    // Measured from the parent of the rings, so the sign of `at` tells which side of the centre
    // the pointer is on.
    const Vec2 at = event.LocalPosition(m_moveTrans[2]->Parent());
    // The signs keep a circular drag turning one way all round: moving right at positive y, down
    // at positive x, left at negative y and up at negative x all give a negative turn. One canvas
    // unit is one degree, so a delta of (5, 1) at positive y passes only this test and turns the
    // ring by -5.
    if ((dx > dy + 2 && dx > 0) || (dx < 0 && dx < 2 - dy)) CircleRotate(index, at.y >= 0 ? -dx : dx);
    if ((dy > dx + 1 && dy > 0) || (dy < 0 && dy < 1 - dx)) CircleRotate(index, at.x >= 0 ? dy : -dy);
}

void M2SPWR2CircleRotateLock::OnEndDrag(int index) {
    if (!IsPlayable() || !InRange(m_IsMove, index) || !m_IsMove[index]) return;
    m_IsMove[index] = false;
    // Judged where the rings come to rest, not part way through their last turn.
    for (Node* ring : m_moveTrans) Tweens::Complete(ring);
    if (!Board().IsLinedUp()) return;
    // Keeps `LockOpen` from turning the rings to 0; they stay where the player left them, within
    // the excursion.
    m_IsSkip = false;
    LockOpen();
}

// Turns one ring and its direct neighbours the other way. A move of 10 on ring 0 gives +10, -10
// and 0; the same move on ring 1 gives -10, +10 and -10.
void M2SPWR2CircleRotateLock::CircleRotate(int index, float move) {
    if (!InRange(m_moveTrans, index)) return;
    PlayEffectNoSuccession(kMoveSound);
    const auto turn = [this](int ring, float by) {
        Node* node = m_moveTrans[ring];
        // Drag events can arrive before the last short turn has ended. Finishing it first means
        // each new turn starts from the full angle, and no part of the drag is lost.
        Tweens::Complete(node);
        Tweens::RotateBy(node, by, kTurnSeconds);
    };
    turn(index, move);
    if (index == 0 || index == 2) turn(1, -move);
    if (index == 1) {
        turn(0, -move);
        turn(2, -move);
    }
}

void M2SPWR2CircleRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (Node* ring : m_moveTrans) TurnTo(ring, 0);
        for (Node* follower : m_MainMoveTrans) TurnTo(follower, 0);
    }
    LockBase::LockOpen();
}

void M2SPWR2CircleRotateLock::LockReset() {
    LockBase::LockReset();
    // A ring held during the reset ignores the rest of that drag, as `OnDrag` wants a flag that
    // only a new begin sets.
    m_IsMove.assign(m_IsMove.size(), false);
    InitRotate();
}

void M2SPWR2CircleItem::Describe(Type<M2SPWR2CircleItem>& type) {
    type.Field<&M2SPWR2CircleItem::ID>().Field<&M2SPWR2CircleItem::m_Lock>();
}

void M2SPWR2CircleItem::OnBeginDrag(const PointerEvent&) {
    if (m_Lock) m_Lock->OnBeginDrag(ID);
}

void M2SPWR2CircleItem::OnDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->OnDrag(ID, event);
}

void M2SPWR2CircleItem::OnEndDrag(const PointerEvent&) {
    if (m_Lock) m_Lock->OnEndDrag(ID);
}

void M2SPWR2MagicCircle::Describe(Type<M2SPWR2MagicCircle>& type) {
    using Circle = M2SPWR2MagicCircle;
    type.Extends<LockSpriteBase>()
        .Field<&Circle::m_RockItem>()
        .Operation("OnClickRock", &Circle::OnClickRock)
        .Operation("DelayStartStartChat", &Circle::DelayStartStartChat);
}

void M2SPWR2MagicCircle::Check(DataCheck& check) const {
    LockSpriteBase::Check(check);
    // `OnClickRock` calls through each entry without testing it, hence no nulls.
    check.Require(!m_RockItem.empty() && !Has(m_RockItem, nullptr), "needs the places for the stones");
}

void M2SPWR2MagicCircle::OnClickRock(int index) {
    if (HasBadData() || !InRange(m_RockItem, index)) return;
    OperationItem* taker = nullptr;
    for (OperationItem* rock : m_RockItem) {
        // There is no break, so if several places accept the stone, the last one listed takes it.
        if (rock->IsItemSelect(false)) taker = rock;
    }
    // With no open place for what is in hand, the tapped place itself is asked instead, and
    // nothing is used up.
    if (!taker || taker->IsDone()) {
        m_RockItem[index]->IsItemSelect(true);
        return;
    }
    Screen().UseSelected();
    taker->OnPointerClickSave(false);
}

void M2SPWR2MagicCircle::DelayStartStartChat() {
    Delay(kChatDelay, [this] { StartChat(kAfterCircleChat, {}, true); });
}

}  // namespace Hollowmere
