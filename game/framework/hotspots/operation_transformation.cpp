#include "game/framework/hotspots/operation_transformation.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/ui/image.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/pop_base.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kCycle[] = "Cycle";
/// The forms change into each other by themselves, slowly: a fade of a second, drawn in ten steps.
constexpr float kCycleDrawRate = 10;
/// How often a change that waits beneath a close-up looks again.
constexpr float kCoveredSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(OperationTransformation);

void OperationTransformation::Describe(Type<OperationTransformation>& type) {
    using Spot = OperationTransformation;
    type.Extends<TouchOperation>()
        .Field<&Spot::m_TransformationImage>()
        .Field<&Spot::m_LaterTransformationImage>()
        .Operation("OnPointerClick", Overload<>(&Spot::OnPointerClick))
        .Operation("SetTouchTransformation", &Spot::SetTouchTransformation)
        .Operation("ShowTransformationTips", &Spot::ShowTransformationTips);
}

void OperationTransformation::Check(DataCheck& check) const {
    check.Require(m_TransformationImage && m_LaterTransformationImage, "needs the pictures of both forms");
}

void OperationTransformation::Init() {
    if (IsInitialised()) return;
    TouchOperation::Init();
    if (const TransformationInfo* info =
            TransformationManager::Instance().GetTransformationInfoForName(m_OperationName)) {
        m_TransformationTime = static_cast<float>(info->TransformationTime);
        m_TransformationComeTime = static_cast<float>(info->TransformationComeTime);
    }
    const bool hasTimes = m_TransformationTime + m_TransformationComeTime > 0;
    if (!hasTimes)
        LogWarning("'{}' does not change by itself: TransformationData has no times for it", m_OperationName);
    m_HasCycle = hasTimes && Value() == 0 && !HasBadData();
    if (IsRunning()) OnEnable();
}

void OperationTransformation::OnEnable() {
    if (m_HasCycle && Value() == 0 && !IsCompleting()) Cycle(false);
}

bool OperationTransformation::IsUnderCloseUp() const {
    // A close-up of the room or a clue, or one that the bag opens over either.
    for (const PopBase* top : {PopMgr::Instance().GetTopPop(), BagPopMgr::Instance().GetTopPop()}) {
        if (top && !GetNode()->IsWithin(top->GetNode())) return true;
    }
    return false;
}

void OperationTransformation::Cycle(bool transformed) {
    // Beneath an open close-up, where nobody can catch it, each fade would be drawn ten times over for the sliver of it
    // that shows around the board: the change waits until the room is in sight again.
    if (IsUnderCloseUp()) {
        CallLater(this, kCycle, kCoveredSeconds, [this, transformed] { Cycle(transformed); });
        return;
    }
    ShowForm(transformed, kCycleDrawRate);
    CallLater(this, kCycle, transformed ? m_TransformationComeTime : m_TransformationTime,
              [this, transformed] { Cycle(!transformed); });
}

void OperationTransformation::StopCycle() {
    CancelCalls(this, kCycle);
}

void OperationTransformation::ShowForm(bool transformed, float drawRate) {
    m_IsTouch = transformed;
    Extension::Hide(transformed ? m_TransformationImage : m_LaterTransformationImage).SetDrawRate(drawRate);
    Extension::Show(transformed ? m_LaterTransformationImage : m_TransformationImage).SetDrawRate(drawRate);
}

void OperationTransformation::OnPointerClick() {
    if (IsDone() || IsCompleting() || !m_IsTouch) return;
    if (CompleteIf(IsItemSelect(true) && IsHandstand())) StopCycle();
}

void OperationTransformation::SetTouchTransformation() {
    StopCycle();
    m_HasCycle = false;
    if (!HasBadData()) ShowForm(true);
}

void OperationTransformation::ShowTransformationTips() {
    AchievementManager::Instance().ShowAchievementComplete(m_OperationName);
}

}  // namespace Hollowmere
