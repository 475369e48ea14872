/*
 * Moves the clouds at each fixed step, counts the pipeline taps in saved data, turns the bed's
 * leaves with tweens and floats pictures on an endless tween. The clouds and their speeds are
 * parallel lists, which the check holds to one length. The well and the switch box add nothing
 * here to what their bases do.
 */
#include "game/chapters/ch2/gorvo_ground.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

/// A slow drift needs no more pictures than chapter 1's ambient loops.
constexpr float kFloatDrawRate = 15;
constexpr float kCloudLeftEdge = -750;  ///< a cloud past this comes round
constexpr float kCloudRightEdge = 750;
constexpr float kCloudDrawRate = 10;
constexpr char kPipelineTaps[] = "InPipeline";
constexpr char kPipelineFound[] = "InPipeline10";
constexpr int kPipelineTapsToFind = 10;  ///< taps beyond these find it
constexpr float kLongestFloatPause = 10;

}  // namespace

REGISTER_COMPONENT(M2GorvoGround);
REGISTER_COMPONENT(M2MUWellPop);
REGISTER_COMPONENT(M2NRBedPop);
REGISTER_COMPONENT(M2StonTerraces1SwitchBoxLock);
REGISTER_COMPONENT(QnWFloatMove);

void M2GorvoGround::Describe(Type<M2GorvoGround>& type) {
    using Ground = M2GorvoGround;
    type.Extends<MPanelBase>().Field<&Ground::m_CloudImage>().Field<&Ground::m_CloudTimes>().Operation(
        "OnClickPipeline", &Ground::OnClickPipeline);
}

void M2GorvoGround::Check(DataCheck& check) const {
    MPanelBase::Check(check);
    FieldCheck(check, *this).Length(m_CloudTimes, Count(m_CloudImage));
}

void M2GorvoGround::OnFixedUpdate() {
    // A speed list shorter than the cloud list would be read past its end below; the check refuses
    // such data.
    if (HasBadData()) return;
    // The clouds creep a few pixels a second: they need no more pictures than that.
    const SlowChanges slow(kCloudDrawRate);
    for (int i = 0; i < Count(m_CloudImage); ++i) {
        Node* cloud = m_CloudImage[i]->GetNode();
        Vec2 place = cloud->LocalPosition();
        // Scaled by the length of the step, a speed of 20 covers 20 units in a second whatever the
        // step is.
        place.x -= Time::kFixedStepSeconds * m_CloudTimes[i];
        // The overshoot is dropped: a cloud at -750.3 is put at 750 exactly, not at 749.7.
        if (place.x < kCloudLeftEdge) place.x = kCloudRightEdge;
        cloud->SetLocalPosition(place);
    }
}

void M2GorvoGround::OnClickPipeline() {
    const int taps = GetInt(kPipelineTaps) + 1;
    SaveInt(kPipelineTaps, taps);
    // With 9 taps saved, this one makes 10 and records nothing; the next makes 11 and does.
    if (taps > kPipelineTapsToFind) SaveDo(kPipelineFound);
}

void M2MUWellPop::Describe(Type<M2MUWellPop>& type) {
    type.Extends<BagPopBase>();
}

void M2NRBedPop::Describe(Type<M2NRBedPop>& type) {
    using Bed = M2NRBedPop;
    type.Extends<BagPopBase>()
        .Field<&Bed::m_LeafImage>()
        .Operation("RoateLeaf", &Bed::RoateLeaf)
        .Operation("RoateLeaf02", &Bed::RoateLeaf02)
        .Operation("RoateLeaf1", &Bed::RoateLeaf1);
}

void M2NRBedPop::RoateLeaf(int roate, float times) {
    for (const Image* leaf : m_LeafImage) {
        Tweens::RotateBy(leaf->GetNode(), static_cast<float>(roate), times);
    }
}

void M2StonTerraces1SwitchBoxLock::Describe(Type<M2StonTerraces1SwitchBoxLock>& type) {
    type.Extends<LockSequenceBase>();
}

void QnWFloatMove::Describe(Type<QnWFloatMove>& type) {
    using Float = QnWFloatMove;
    type.Field<&Float::m_tans>().Field<&Float::m_Move>().Field<&Float::m_MoveTimes>().Field<&Float::m_InitPoint>();
}

void QnWFloatMove::Check(DataCheck& check) const {
    // The loop below is endless, so each leg of it must take some time.
    FieldCheck(check, *this).Positive(m_MoveTimes);
}

void QnWFloatMove::OnStart() {
    // With no node named, the near end is read from the scene here and replaces whatever
    // `m_InitPoint` held.
    if (!m_tans) {
        m_tans = GetNode();
        m_InitPoint = m_tans->AnchoredPosition();
    }
    Node* floating = m_tans;
    const Vec2 far = m_Move, near = m_InitPoint;
    const float seconds = m_MoveTimes;
    // The pause sits in an outer sequence of its own, so it comes once and is not repeated by the
    // loop inside. Being random, up to ten seconds, it lets pictures that start together fall out
    // of step. One round then takes twice `m_MoveTimes`.
    Sequence::Create(this).AppendInterval(Random::Range(0.f, kLongestFloatPause)).AppendCallback([=, this] {
        Sequence::Create(this)
            .Append(Tweens::Move(floating, far, seconds).SetDrawRate(kFloatDrawRate))
            .Append(Tweens::Move(floating, near, seconds).SetDrawRate(kFloatDrawRate))
            .SetLoops(kEndless);
    });
}

}  // namespace Hollowmere
