#include "game/framework/locks/ring_lock.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {
namespace {

constexpr std::array kRingLengths{8, 8, 10};
constexpr int kColors = 3;
constexpr float kTurnSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(LockRotateCircle);

void LockRotateCircle::Describe(Type<LockRotateCircle>& type) {
    using Lock = LockRotateCircle;
    type.Extends<LockBase>()
        .Field("dot", &Lock::dot)
        .Field("dotSprite", &Lock::dotSprite)
        .Field("FirstKey", &Lock::FirstKey)
        .Field("ResetKey", &Lock::ResetKey)
        .Field("TrueKey", &Lock::TrueKey)
        .Field("circleDot1", &Lock::circleDot1)
        .Field("circleDot2", &Lock::circleDot2)
        .Field("circleDot3", &Lock::circleDot3)
        .Field("circleDotRotate1", &Lock::circleDotRotate1)
        .Field("circleDotRotate2", &Lock::circleDotRotate2)
        .Field("circleDotRotate3", &Lock::circleDotRotate3);
}

void LockRotateCircle::Check(DataCheck& check) const {
    FieldCheck data(check);
    data.AtLeast("m_Triggers", m_Triggers, kRings)
        .Length("dot", dot, Count(FirstKey))
        .AtLeast("dotSprite", dotSprite, kColors)
        .Shuffled("TrueKey", TrueKey, FirstKey);
    if (!ResetKey.empty()) data.Shuffled("ResetKey", ResetKey, TrueKey);
    const std::vector<Node*>&first = circleDotRotate1, &second = circleDotRotate2, &third = circleDotRotate3;
    CheckRing(check, 0, first);
    CheckRing(check, 1, second);
    CheckRing(check, 2, third);
    if (!data) return;
    data.That(
        third[3] == first[0] && third[4] == first[4] && third[8] == second[4] && third[9] == second[0],
        "circleDotRotate3 must share its places 3 and 4 with ring 1's 0 and 4, and its 8 and 9 with ring 2's 4 and 0");
}

void LockRotateCircle::CheckRing(DataCheck& check, int index, const std::vector<Node*>& nodes) const {
    const std::vector<int>& ring = Ring(index);
    const std::string name = fmt::format("circleDot{}", index + 1),
                      nodesName = fmt::format("circleDotRotate{}", index + 1);
    FieldCheck data(check);
    if (!data.Length(name, ring, kRingLengths[index])
             .Below(name, ring, Count(dot))
             .Length(nodesName, nodes, Count(ring)))
        return;
    const int first = IndexOf(nodes, dot[ring[0]]->GetNode());
    for (int k = 0; data && k < Count(ring); ++k) {
        data.That(nodes[Wrap(first - k, Count(ring))] == dot[ring[k]]->GetNode(),
                  fmt::format("{} must be the dots of {} in reverse", name, nodesName));
    }
}

void LockRotateCircle::OnLoaded() {
    LockBase::OnLoaded();
    if (HasBadData()) return;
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
        if (FirstKey[i] >= 0 && FirstKey[i] < kColors) dot[i]->SetSprite(dotSprite[FirstKey[i]]);
    }
}

void LockRotateCircle::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (index < 0 || index >= kRings) return;
    Rules::TurnRing(FirstKey, Ring(index));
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
    StopPieces(dot);
    FirstKey = ResetKey;
    PlaceDots();
    LogInfo("重置");
}

}  // namespace Hollowmere
