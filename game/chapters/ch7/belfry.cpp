/*
 * Runs a puzzle in which a walker must cross each board once and finish on the target. The rules
 * sit in `BelfryWalk`, a plain value that `Board()` builds afresh from the lock's fields, so the
 * test of a tap and the test for a solved walk agree. A tap starts a tween, and only its end, in
 * `Arrive`, commits the step; until then `m_MyKey` and `m_IsMove` still describe the board being
 * left. `CloseInit` must fill `m_IsMove` before a tap, skip or reset has any effect on the walk.
 */
#include "game/chapters/ch7/belfry.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kRefusal[] = "3_00_2";

}  // namespace

REGISTER_COMPONENT(M7MoveLock);
REGISTER_BOARD(M7MoveLock);

// Looks for the walker in the list of the board tapped, not the other way round. With lists {1},
// {0, 2}, {1} and the walker on 0, board 1 is accepted because its list has 0, and board 2 is
// refused because its list has only 1. The range test must come before the lookups.
bool BelfryWalk::Accepts(int board) const {
    return board != at && InRange(next, board) && Has(next[board], at) && !visited[board];
}

std::vector<BelfryWalk::Move> BelfryWalk::Moves() const {
    std::vector<Move> moves;
    for (int board = 0; board < Count(next); ++board) {
        if (Accepts(board)) moves.push_back(board);
    }
    return moves;
}

void BelfryWalk::Play(Move board) {
    at = board;
    visited[board] = true;
}

bool BelfryWalk::IsSolved() const {
    return at == target && std::ranges::all_of(visited, std::identity{});
}

std::vector<std::vector<int>> BelfryWalk::Walks() const {
    std::vector<std::vector<int>> walks;
    std::vector<int> walk{at};
    // Depth first: each step plays on a copy of the board, while the one shared `walk` is pushed
    // before the call and popped after it. It ends because every step marks one more board as
    // visited and `Moves` never offers a visited one.
    const std::function<void(const BelfryWalk&)> go = [&](const BelfryWalk& from) {
        if (from.IsSolved()) walks.push_back(walk);
        for (const Move board : from.Moves()) {
            BelfryWalk on = from;
            on.Play(board);
            walk.push_back(board);
            go(on);
            walk.pop_back();
        }
    };
    go(*this);
    return walks;
}

bool BelfryWalk::IsSymmetric(const std::vector<std::vector<int>>& next) {
    for (int board = 0; board < Count(next); ++board) {
        for (const int other : next[board]) {
            // A neighbour out of range also counts as asymmetric, which keeps `next[other]` within
            // bounds.
            if (!InRange(next, other) || !Has(next[other], board)) return false;
        }
    }
    return true;
}

void M7MoveLock::Describe(Type<M7MoveLock>& type) {
    using Lock = M7MoveLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MoveArrays>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_LightImages>()
        .Field<&Lock::m_ShowTouch>();
}

void M7MoveLock::Check(DataCheck& check) const {
    const int boards = Count(m_Triggers);
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, 2)
        .Length(m_MoveArrays, boards)
        .Length(m_LightImages, boards)
        .Length(m_ShowTouch, boards)
        .Set(m_MoveTrans)
        .Below(m_MyKey, boards)
        .Below(m_Key, boards)
        .That(m_Key, m_Key != m_MyKey, "is the start board");
    // The tests further down dereference `m_MoveTrans` and index by the listed boards, so they
    // wait until the fields are known to be set and in range.
    if (!data) return;
    for (const CustomArrays& entry : m_MoveArrays) data.Below(m_MoveArrays, std::span<const int>(entry.Array), boards);
    if (!data) return;
    std::vector<std::vector<int>> next;
    for (const CustomArrays& entry : m_MoveArrays) next.push_back(entry.Array);
    // A step is taken by the list of the board tapped, so a list that is not mirrored lets the walker go one way only.
    data.That(m_MoveArrays, BelfryWalk::IsSymmetric(next), "must list every pair of boards both ways")
        .That(
            m_MoveTrans,
            std::ranges::all_of(
                m_Triggers, [this](const Image* board) { return board->GetNode()->Parent() == m_MoveTrans->Parent(); }),
            "must share a parent with the boards");
}

BelfryWalk M7MoveLock::Board() const {
    BelfryWalk walk{.visited = m_IsMove, .at = m_MyKey, .target = m_Key};
    for (const CustomArrays& entry : m_MoveArrays) walk.next.push_back(entry.Array);
    // Before `CloseInit` has run `m_IsMove` is empty; padding it with false lets `Accepts` index
    // `visited` by any board.
    walk.visited.resize(walk.next.size(), false);
    return walk;
}

bool M7MoveLock::IsMoveAll() const {
    // `all_of` is true for an empty list, so an unprepared walk has to be ruled out first.
    return !m_IsMove.empty() && std::ranges::all_of(m_IsMove, std::identity{});
}

void M7MoveLock::CloseInit() {
    LockBase::CloseInit();
    // Takes whatever `m_MyKey` holds as the board a reset returns to, so this must run before the
    // first step changes it.
    m_InitKey = m_MyKey;
    m_IsMove.assign(m_Triggers.size(), false);
    m_IsMove[m_MyKey] = true;
    StandOn(m_MyKey);
    ShowLights();
    ShowTouchImage(m_MyKey);
}

void M7MoveLock::StandOn(int board) const {
    m_MoveTrans->SetAnchoredPosition(m_Triggers[board]->GetNode()->AnchoredPosition());
}

void M7MoveLock::ShowLights() const {
    for (int board = 0; board < Count(m_LightImages); ++board) {
        // A light may still be fading in after `Arrive`, and that fade would overwrite the alpha
        // set here.
        StopPiece(m_LightImages[board]);
        m_LightImages[board]->SetAlpha(m_IsMove[board] ? 1.f : 0.f);
    }
}

void M7MoveLock::HideGlows() const {
    StopPieces(m_ShowTouch);
    for (Image* glow : m_ShowTouch) glow->SetAlpha(0);
}

void M7MoveLock::ShowTouchImage(int board) {
    HideGlows();
    if (!InRange(m_MoveArrays, board)) return;
    // Glows follow the list of the board stood on, while a tap is judged by the list of the board
    // tapped. The two agree only because `Check` demands mirrored lists.
    for (const int next : m_MoveArrays[board].Array) {
        if (!m_IsMove[next]) Tweens::Fade(m_ShowTouch[next], 1, kGlowSeconds);
    }
}

void M7MoveLock::Btn_TriggerClick(int board) {
    if (!IsPlayable() || m_IsWalking || !InRange(m_IsMove, board)) return;
    LockBase::Btn_TriggerClick(board);
    if (!Board().Accepts(board)) return ShowTop(kRefusal);
    m_IsWalking = true;
    SetCanTouch(false);
    Tweens::Move(m_MoveTrans, m_Triggers[board]->GetNode()->AnchoredPosition(), kStepSeconds).OnComplete([this, board] {
        Arrive(board);
    });
}

void M7MoveLock::Arrive(int board) {
    m_IsWalking = false;
    SetCanTouch(true);
    // Both fields must change before `Board()` is asked below, or the last step would not count.
    m_MyKey = board;
    m_IsMove[board] = true;
    Tweens::Fade(m_LightImages[board], 1, kLightSeconds);
    if (Board().IsSolved()) LockOpen();
    // A lock that still waits for its key is not opened, and the walk stands as it is.
    if (IsPlayable()) ShowTouchImage(board);
}

// The step was not committed yet, so there is no state to undo, but the walker is left between two
// boards; both callers place it again with `StandOn`.
void M7MoveLock::StopWalk() {
    if (!std::exchange(m_IsWalking, false)) return;
    StopPiece(m_MoveTrans);
    SetCanTouch(true);
}

void M7MoveLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_IsMove.empty()) {
        // A step under way would carry the walker off the ladder.
        StopWalk();
        m_MyKey = m_Key;
        m_IsMove.assign(m_IsMove.size(), true);
        StandOn(m_Key);
        ShowLights();
    }
    // Nothing is reachable any more.
    HideGlows();
    LockBase::LockOpen();
}

void M7MoveLock::LockReset() {
    if (!IsPlayable() || m_IsMove.empty()) return;
    LockBase::LockReset();
    // Comes before the walker is placed, since a running tween would pull it away again and
    // `Arrive` would mark a board after the reset.
    StopWalk();
    m_MyKey = m_InitKey;
    m_IsMove.assign(m_IsMove.size(), false);
    m_IsMove[m_MyKey] = true;
    StandOn(m_MyKey);
    ShowLights();
    ShowTouchImage(m_MyKey);
}

}  // namespace Hollowmere
