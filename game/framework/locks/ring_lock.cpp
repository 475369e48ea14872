/*
 * Turns rings of coloured dots that cross at shared places, and opens once each place has its goal
 * colour. The state is kept twice: `FirstKey` holds the colour at each place and `m_DotAt` the dot
 * there, and both must go through the same turns or the picture parts from the puzzle. `OnLoaded`
 * must run before a click, since it records the positions that turns and resets send the dots to.
 */
#include "game/framework/locks/ring_lock.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {
namespace {

constexpr std::array kRingLengths{8, 8, 10};
constexpr int kColors = 3;  // at the least
constexpr float kTurnSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(LockRotateCircle);
REGISTER_BOARD(LockRotateCircle);

void LockRotateCircle::Describe(Type<LockRotateCircle>& type) {
    using Lock = LockRotateCircle;
    type.Extends<LockBase>()
        .Field<&Lock::dot>()
        .Field<&Lock::dotSprite>()
        .Field<&Lock::FirstKey>()
        .Field<&Lock::ResetKey>()
        .Field<&Lock::TrueKey>()
        .Field<&Lock::circleDot1>()
        .Field<&Lock::circleDot2>()
        .Field<&Lock::circleDot3>()
        .Field<&Lock::circleDotRotate1>()
        .Field<&Lock::circleDotRotate2>()
        .Field<&Lock::circleDotRotate3>();
}

void LockRotateCircle::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, kRings)
        .Length(dot, Count(FirstKey))
        .AtLeast(dotSprite, kColors)
        .Shuffled(TrueKey, FirstKey);
    if (!ResetKey.empty()) data.Shuffled(ResetKey, TrueKey);
    const std::vector<Node*>&first = circleDotRotate1, &second = circleDotRotate2, &third = circleDotRotate3;
    CheckRing(check, 0, first);
    CheckRing(check, 1, second);
    CheckRing(check, 2, third);
    if (!data) return;
    // Where two rings cross, one dot stands in both lists, so a turn of either ring moves it.
    data.That(
        third[3] == first[0] && third[4] == first[4] && third[8] == second[4] && third[9] == second[0],
        "circleDotRotate3 must share its places 3 and 4 with ring 1's 0 and 4, and its 8 and 9 with ring 2's 4 and 0");
}

void LockRotateCircle::CheckRing(DataCheck& check, int index, const std::vector<Node*>& nodes) const {
    const std::vector<int>& ring = Ring(index);
    FieldCheck data(check, *this);
    if (!data.Length(ring, kRingLengths[index]).Below(ring, Count(dot)).Length(nodes, Count(ring))) return;
    // The two lists may start at different dots, so the place of `ring[0]` in `nodes` is the
    // anchor, from which `nodes` is read backwards and round its end. With 8 places and `first` at
    // 2, k = 3 reads `nodes[Wrap(-1, 8)]`, which is `nodes[7]`.
    const int first = IndexOf(nodes, dot[ring[0]]->GetNode());
    for (int k = 0; data && k < Count(ring); ++k) {
        data.That(
            nodes[Wrap(first - k, Count(ring))] == dot[ring[k]]->GetNode(),
            fmt::format("{} must be the dots of {} in reverse", FieldNameOf(*this, ring), FieldNameOf(*this, nodes)));
    }
}

void LockRotateCircle::OnLoaded() {
    LockBase::OnLoaded();
    if (HasBadData()) return;
    // Copied before the first turn, as turns overwrite `FirstKey`.
    if (ResetKey.empty()) ResetKey = FirstKey;
    for (const Image* image : dot) m_Places.push_back(image->GetNode()->AnchoredPosition());
    PlaceDots();
}

void LockRotateCircle::PlaceDots() {
    m_DotAt.clear();
    for (int i = 0; i < Count(dot); ++i) {
        m_DotAt.push_back(i);
        dot[i]->GetNode()->SetAnchoredPosition(m_Places[i]);
    }
    SetSprite();
}

void LockRotateCircle::SetSprite() const {
    for (int i = 0; i < Count(dot); ++i) {
        if (InRange(dotSprite, FirstKey[i])) dot[i]->SetSprite(dotSprite[FirstKey[i]]);
    }
}

void LockRotateCircle::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (index < 0 || index >= kRings) return;
    Rules::TurnRing(FirstKey, Ring(index));
    // Turned just like `FirstKey`, so a dot takes its colour along and no sprite has to change. If
    // dot 5 comes to place 2, `m_DotAt[2]` is 5 and dot 5 glides to `m_Places[2]`.
    Rules::TurnRing(m_DotAt, Ring(index));
    for (const int place : Ring(index)) {
        const Node* node = dot[m_DotAt[place]]->GetNode();
        Tweens::Complete(node);
        Tweens::Move(node, m_Places[place], kTurnSeconds).SetEase(Ease::OutQuart);
    }
    if (FirstKey == TrueKey) LockOpen();
}

void LockRotateCircle::LockReset() {
    if (!IsPlayable()) return;
    // A glide still running would carry its dot off the start again, so it is stopped before
    // `PlaceDots`, which also needs `FirstKey` restored to colour the dots.
    StopPieces(dot);
    FirstKey = ResetKey;
    PlaceDots();
    LogInfo("重置");
}

}  // namespace Hollowmere
