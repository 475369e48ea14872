/*
 * Completes hotspots by tap, by scene event or by progress keys. The touched kinds pass the
 * outcome of their tests to one shared step, which either starts the completion or fires the fail
 * event, so a refusal is reported in one place. The spot for several items delegates each item to
 * a hotspot of its own and completes itself once none is left open. The kind that waits for keys
 * needs no touch and has no fail event.
 */
#include "game/framework/hotspots/operation_item.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {

REGISTER_COMPONENT(OperationItem);
REGISTER_COMPONENT(OperationMoreSame);
REGISTER_COMPONENT(OperationMeltConditions);

void TouchOperation::Describe(Type<TouchOperation>& type) {
    type.Extends<OperationBase>().Field<&TouchOperation::m_FailCall>();
}

bool TouchOperation::CompleteIf(bool allowed) {
    allowed ? CompleteTween() : m_FailCall.Invoke();
    return allowed;
}

void OperationItem::Describe(Type<OperationItem>& type) {
    type.Extends<TouchOperation>()
        .Operation("OnPointerClick", Overload<bool>(&OperationItem::OnPointerClick))
        .Operation("OnPointerClickOne", &OperationItem::OnPointerClickOne)
        .Operation("OnPointerClickSave", &OperationItem::OnPointerClickSave);
}

void OperationItem::OnPointerClick(const PointerEvent&) {
    // A tap that is not accepted ends here without firing the fail event. The item test comes
    // first, and the orientation is looked at only if it passes.
    if (AcceptsTap()) CompleteIf(IsItemSelect(true) && IsHandstand());
}

void OperationItem::OnPointerClick(bool isHaveItem) {
    // A call during a running completion is dropped, so the sequence is not started twice.
    if (IsCompleting()) return;
    if (IsDone()) LogWarning("已经完成了:{}", m_OperationName);
    CompleteIf(!isHaveItem || IsItemSelect(true));
}

void OperationItem::OnPointerClickOne(bool isHaveItem) {
    if (AcceptsTap()) OnPointerClick(isHaveItem);
}

void OperationItem::OnPointerClickSave(bool isHaveItem) {
    // The keys are written only when the try was allowed, so a refusal leaves progress unchanged.
    if (!IsCompleting() && CompleteIf(!isHaveItem || IsItemSelect(true))) SaveName();
}

void OperationMoreSame::Describe(Type<OperationMoreSame>& type) {
    type.Extends<TouchOperation>().Field<&OperationMoreSame::m_UseItemAnim>();
}

void OperationMoreSame::OnPointerClick(const PointerEvent&) {
    if (!AcceptsTap()) return;
    const Stage& bag = Screen();
    OperationItem* lastOpen = nullptr;
    bool tookItem = false;
    for (OperationItem* entry : m_UseItemAnim) {
        // Entries whose key is done are skipped, so what is left in lastOpen is an entry that
        // still waits for its item.
        if (!entry || IsDo(entry->m_OperationName)) continue;
        if (bag.IsSelected(entry->m_SelectItem.m_ItemName)) {
            tookItem = true;
            entry->OnPointerClickSave(true);
        } else {
            lastOpen = entry;
        }
    }
    // With A done and B and C open, selecting B saves B and leaves C in lastOpen, so the spot
    // stays open. Selecting C later leaves none open, and the spot goes on to its own completion
    // in the same tap.
    if (!lastOpen) {
        CompleteIf(IsItemSelect(true));
    } else if (!tookItem) {
        lastOpen->OnPointerClick(true);  // for its refusal
    }
}

void OperationMeltConditions::Describe(Type<OperationMeltConditions>& type) {
    type.Extends<OperationBase>().Field<&OperationMeltConditions::m_NeedCompleteOperation>().Operation(
        "MeltOperation", &OperationMeltConditions::MeltOperation);
}

void OperationMeltConditions::Init() {
    // Runs before the base set-up, so if the keys are already done the value is 1 by the time the
    // base looks at it.
    MeltOperation();
    OperationBase::Init();
}

void OperationMeltConditions::MeltOperation() {
    // A done hotspot is left alone, so repeated calls do no harm. An empty key list counts as done
    // and completes at the first call.
    if (IsDone() || !AreAllDone(m_NeedCompleteOperation)) return;
    SetValue(1);
    CompleteTween();
}

}  // namespace Hollowmere
