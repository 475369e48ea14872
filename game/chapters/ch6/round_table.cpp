/*
 * Moves one token along tracks that depend on the quarter turn of an inner disc. RoundTable holds
 * the rules as plain numbers. At each go the lock builds one from its fields with Board(), takes
 * the list of visits from it, and lets Step() glide through them one by one, writing each stop
 * back to the lock. The turning and moving flags shut out taps and resets until the end of the
 * tween clears them.
 */
#include "game/chapters/ch6/round_table.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch6/glide.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kStepSeconds = 0.3f;
constexpr float kQuarterTurn = -90;  // clockwise

}  // namespace

REGISTER_COMPONENT(C6MBroundTableLock);
REGISTER_BOARD(C6MBroundTableLock);

const std::vector<int>* RoundTable::Track() const {
    if (turn < 0 || turn >= Count(tracks)) return nullptr;
    // When two tracks list the same stop the earlier one wins, so the order of the tracks within a
    // turn matters.
    for (const std::vector<int>& track : tracks[turn]) {
        if (std::ranges::find(track, stop) != track.end()) return &track;
    }
    return nullptr;
}

// On a track 3, 24, 25, 7, a token on 3 visits 24, 25, 7, one on 7 visits 25, 24, 3, and one on 24
// visits just 3.
std::vector<int> RoundTable::Visits() const {
    const std::vector<int>* track = Track();
    if (!track) return {};
    const auto at = std::ranges::find(*track, stop);
    if (at == track->begin()) return {at + 1, track->end()};
    // Otherwise back towards the start, from the far end as from the middle; only stop 23 of the unturned table runs
    // on to the far end.
    std::vector<int> visits;
    // The first test keeps the list from being empty: where 23 is itself the far end, the token
    // goes back like any other.
    if (at + 1 != track->end() && stop == kRingStops - 1 && turn == 0) return {at + 1, track->end()};
    for (auto back = at; back != track->begin();) visits.push_back(*--back);
    return visits;
}

void RoundTable::Play(Move move) {
    if (move == kTurn) {
        turn = (turn + 1) % kTurns;
        return;
    }
    // The last visit is one end of the track, so a goal that is merely passed does not count.
    // Without visits a go changes nothing.
    if (const std::vector<int> visits = Visits(); !visits.empty()) stop = visits.back();
}

void C6MBroundTableLock::Describe(Type<C6MBroundTableLock>& type) {
    using Lock = C6MBroundTableLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_PointerTrans>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_OuterParent>()
        .Field<&Lock::m_InParent>()
        .Field<&Lock::m_ContraryKey>()
        .Field<&Lock::m_ContraryKey1>()
        .Field<&Lock::m_ContraryKey2>()
        .Field<&Lock::m_ContraryKey3>()
        .Field<&Lock::m_MoveIndex>()
        .Operation("OnClickRotate", &Lock::OnClickRotate);
}

void C6MBroundTableLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_PointerTrans).Set(m_OuterParent).Set(m_InParent).AtLeast(m_MoveTrans, RoundTable::kRingStops);
    data.Below(m_MoveIndex, m_MoveIndex, Count(m_MoveTrans));
    for (const auto* table : {&m_ContraryKey, &m_ContraryKey1, &m_ContraryKey2, &m_ContraryKey3}) {
        data.AtLeast(*table, 1);
        for (const CustomArrays& track : *table) {
            // With two stops or more, a token that stands on a track has somewhere to go.
            data.That(*table, Count(track.Array) >= 2, "needs two stops or more in every track")
                .Below(*table, track.Array, Count(m_MoveTrans));
        }
    }
}

RoundTable C6MBroundTableLock::Board() const {
    RoundTable table{.stop = m_MoveIndex, .turn = m_Rotate};
    // The order of this list gives each table its turn: m_ContraryKey serves turn 0 and
    // m_ContraryKey3 turn 3.
    for (const auto* turn : {&m_ContraryKey, &m_ContraryKey1, &m_ContraryKey2, &m_ContraryKey3}) {
        std::vector<std::vector<int>>& tracks = table.tracks.emplace_back();
        for (const CustomArrays& track : *turn) tracks.push_back(track.Array);
    }
    return table;
}

void C6MBroundTableLock::CloseInit() {
    LockBase::CloseInit();
    Carry(m_MoveIndex);
    m_PointerTrans->SetCanvasPosition(m_MoveTrans[m_MoveIndex]->CanvasPosition());
    m_InitIndex = m_MoveIndex;
}

void C6MBroundTableLock::Carry(int stop) const {
    Node* parent = stop >= RoundTable::kRingStops ? m_InParent : m_OuterParent;
    if (m_PointerTrans->Parent() != parent) m_PointerTrans->SetParent(parent);
}

void C6MBroundTableLock::OnClickRotate() {
    if (!IsPlayable() || IsBusy()) return;
    PlayEffect("RockDiscMove");
    m_IsRotate = true;
    // The turn counts at once, ahead of the picture, so m_IsRotate must hold off a go until the
    // disc has caught up.
    m_Rotate = (m_Rotate + 1) % RoundTable::kTurns;
    Tweens::RotateBy(m_InParent, kQuarterTurn, kTurnSeconds).OnComplete([this] { m_IsRotate = false; });
}

void C6MBroundTableLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || IsBusy()) return;
    LockBase::Btn_TriggerClick(index);
    std::vector<int> visits = Board().Visits();
    if (visits.empty()) return;
    m_IsMove = true;
    // The parent is set for the stop being approached, before the glide starts, not for the one
    // being left.
    Carry(visits.front());
    Step(std::move(visits), 0);
}

void C6MBroundTableLock::Step(std::vector<int> visits, int at) {
    GlideTo(m_PointerTrans, m_MoveTrans[visits[at]], kStepSeconds)
        .OnComplete([this, visits = std::move(visits), at]() mutable {
            m_MoveIndex = visits[at];
            const int next = at + 1;
            if (next < Count(visits)) {
                // A next stop of 0 leaves the token where it is carried.
                if (visits[next] != 0) Carry(visits[next]);
                return Step(std::move(visits), next);
            }
            m_IsMove = false;
            // Tested after the last visit only, to agree with RoundTable::Play().
            if (m_MoveIndex == RoundTable::kGoal) LockOpen();
        });
}

void C6MBroundTableLock::LockReset() {
    if (!IsPlayable() || IsBusy()) return;
    m_Rotate = 0;
    m_MoveIndex = m_InitIndex;
    // The token leaves the disc before the disc turns back, so that it is not turned along with
    // it. Its place is set last, after the change of parent.
    m_PointerTrans->SetParent(m_OuterParent);
    m_InParent->SetRotation(0);
    m_PointerTrans->SetCanvasPosition(m_MoveTrans[m_MoveIndex]->CanvasPosition());
}

}  // namespace Hollowmere
