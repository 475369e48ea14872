/*
 * Deals insect kinds over the beds and turns rings of six until the kinds match `m_Key`. A tap
 * hands the ring's tokens to the ring node and starts a tween; `EndTurn` then moves the kinds and
 * tokens on by one bed and returns the tokens to `m_gemObject`, after which the kinds are
 * compared. `m_MyKey` and `m_Gem` are both indexed by bed and must change together. Only one turn
 * runs at a time, as its ring and end angle are kept in single fields.
 */
#include "game/chapters/ch5/flower_bed.h"

#include <algorithm>
#include <random>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kBedsInRing = 6;
constexpr float kTurnSeconds = 0.2f;
constexpr int kDeals = 4;

/// No bed among the first `kinds` holds its own number, which there is also its wanted kind.
bool LeavesFirstBedsWrong(const std::vector<int>& dealt, int kinds) {
    for (int bed = 0; bed < kinds && bed < Count(dealt); ++bed) {
        if (dealt[bed] == bed) return false;
    }
    return true;
}

std::vector<int> KindsInTurn(int beds, int kinds) {
    std::vector<int> dealt(beds);
    // Eight beds of three kinds give 0, 1, 2, 0, 1, 2, 0, 1.
    for (int bed = 0; bed < beds; ++bed) dealt[bed] = bed % kinds;
    return dealt;
}

}  // namespace

REGISTER_COMPONENT(C5ParterreRotateLock);
REGISTER_BOARD(C5ParterreRotateLock);

void C5ParterreRotateLock::Describe(Type<C5ParterreRotateLock>& type) {
    using Lock = C5ParterreRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_RotateTrans>()
        .Field<&Lock::m_RotateArrays>()
        .Field<&Lock::m_Gem>()
        .Field<&Lock::m_gemObject>()
        .Field<&Lock::m_InsectSprite>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_RotateEuler>();
}

void C5ParterreRotateLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_RotateTrans, 1)
        .Length(m_RotateArrays, Count(m_RotateTrans))
        .Length(m_Triggers, Count(m_RotateTrans))
        .Length(m_Key, Count(m_Gem))
        .AtLeast(m_Gem, kBedsInRing)
        .Set(m_gemObject)
        .That(m_RotateEuler, m_RotateEuler != 0, "is 0");
    // With one kind the deal could never leave bed 0 wrong.
    data.AtLeast(m_InsectSprite, 2);
    for (const CustomArrays& ring : m_RotateArrays) {
        data.That(m_RotateArrays, Count(ring.Array) == kBedsInRing, "needs six beds in every ring")
            .Below(m_RotateArrays, ring.Array, Count(m_Gem));
    }
    if (!data) return;
    for (const Image* token : m_Gem) {
        data.That(m_Gem, token && token->GetNode()->Parent() == m_gemObject, "must all lie in m_gemObject");
    }
    // Turns only move kinds about, so the wanted ones must be the dealt ones in some order. Both
    // lists are sorted to compare how often each kind occurs, not where.
    std::vector<int> wanted = m_Key, dealt = KindsInTurn(Count(m_Gem), KindCount());
    std::ranges::sort(wanted);
    std::ranges::sort(dealt);
    data.That(m_Key, wanted == dealt, "must ask for the dealt kinds, kind j mod K for bed j");
}

std::vector<int> C5ParterreRotateLock::Deal() const {
    std::vector<int> dealt = KindsInTurn(Count(m_Gem), KindCount());
    // Shuffles until the deal fits. The second test is needed because `Check` accepts the kinds of
    // `m_Key` in any order, so wrong first beds alone do not rule out a solved start.
    do {
        Random::Shuffle(dealt);
    } while (!LeavesFirstBedsWrong(dealt, KindCount()) || dealt == m_Key);
    return dealt;
}

void C5ParterreRotateLock::CloseInit() {
    LockBase::CloseInit();
    m_MyKey = Deal();
    m_initKey = m_MyKey;
    m_ballPoint.clear();
    // Taken while the tokens lie under `m_gemObject`, so these places are local to that parent.
    for (const Image* token : m_Gem) m_ballPoint.push_back(token->GetNode()->LocalPosition());
    ShowKinds();
}

FlowerBeds C5ParterreRotateLock::Laid(std::vector<int> kinds) const {
    FlowerBeds board{{.values = std::move(kinds), .goal = m_Key}};
    for (const CustomArrays& ring : m_RotateArrays) board.circles.circles.push_back(ring.Array);
    return board;
}

std::vector<std::pair<std::string, FlowerBeds>> C5ParterreRotateLock::Deals() const {
    std::vector<std::pair<std::string, FlowerBeds>> deals;
    // The fixed seed makes repeated calls give the same deals, under the same two conditions as
    // `Deal`. They are named "deal 0" to "deal 3".
    std::mt19937 draws(5);
    std::vector<int> dealt = KindsInTurn(Count(m_Gem), KindCount());
    while (Count(deals) < kDeals) {
        std::ranges::shuffle(dealt, draws);
        if (!LeavesFirstBedsWrong(dealt, KindCount()) || dealt == m_Key) continue;
        deals.emplace_back("deal " + std::to_string(deals.size()), Laid(dealt));
    }
    return deals;
}

void C5ParterreRotateLock::ShowKinds() const {
    for (int bed = 0; bed < Count(m_Gem); ++bed) m_Gem[bed]->SetSprite(m_InsectSprite[m_MyKey[bed]]);
}

void C5ParterreRotateLock::Btn_TriggerClick(int index) {
    // A second turn during the first could take shared tokens from the turning ring and would
    // overwrite `Eulers` and `m_TurningCircle`.
    if (isMove || !IsPlayable() || !InRange(m_RotateTrans, index)) return;
    LockBase::Btn_TriggerClick(index);
    RotateCircle(index);
}

void C5ParterreRotateLock::RotateCircle(int circle) {
    isMove = true;
    m_TurningCircle = circle;
    Node* ring = m_RotateTrans[circle];
    ring->MoveToFront();
    for (const int bed : m_RotateArrays[circle].Array) m_Gem[bed]->GetNode()->SetParent(ring);
    // Kept in a field so that `EndTurn` can set the exact end even when a skip cuts the tween
    // short. From 0 the default ends at -60.
    Eulers = ring->Rotation() - m_RotateEuler;
    Tweens::Rotate(ring, Eulers, kTurnSeconds).SetEase(Ease::Linear).OnComplete([this, circle] {
        EndTurn(circle);
        if (m_MyKey != m_Key) return;
        m_IsSkip = false;
        LockOpen();
    });
}

void C5ParterreRotateLock::EndTurn(int circle) {
    Node* ring = m_RotateTrans[circle];
    // Reached from the tween's completion or from a skip in mid-turn, so the ring is stopped and
    // set to its final angle here.
    StopPiece(ring);
    ring->SetRotation(Eulers);
    FlowerBeds board = Board();
    board.Play(circle);
    m_MyKey = board.circles.values;
    const std::vector<int>& beds = m_RotateArrays[circle].Array;
    // A copy, because the loop still reads the old order from `m_Gem`. For beds 4, 7, 9 and so on,
    // bed 7 gets the token of bed 4, bed 9 that of bed 7, and bed 4 that of the ring's last bed.
    std::vector<Image*> tokens = m_Gem;
    for (int p = 0; p < Count(beds); ++p) tokens[beds[p]] = m_Gem[beds[p == 0 ? Count(beds) - 1 : p - 1]];
    m_Gem = std::move(tokens);
    for (const int bed : beds) {
        Node* token = m_Gem[bed]->GetNode();
        // The parent comes first, since the stored place is local to it.
        token->SetParent(m_gemObject);
        // Put exactly on its bed, so that many turns leave no drift.
        token->SetLocalPosition(m_ballPoint[bed]);
    }
    isMove = false;
    m_TurningCircle = -1;
}

void C5ParterreRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // Must come before the reset, which returns at once while `isMove` is set.
        if (isMove) EndTurn(m_TurningCircle);
        // With the wanted kinds as the start, the reset below shows the solution.
        m_initKey = m_Key;
        LockReset();
    }
    LockBase::LockOpen();
}

void C5ParterreRotateLock::LockReset() {
    if (!IsPlayable() || isMove) return;
    LockBase::LockReset();
    // Only kinds and sprites go back; `m_Gem` stays, as `ShowKinds` paints whichever token lies in
    // each bed.
    m_MyKey = m_initKey;
    ShowKinds();
}

}  // namespace Hollowmere
