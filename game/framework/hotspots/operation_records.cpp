/*
 * Describes the fields of the plain records that hotspots keep in scene data: the item needed, the
 * steps that must come first, the tips for a wrong item and what follows a completion. The records
 * hold data and leave acting on it to their users. Only the deletion record has logic here, a test
 * of progress that changes nothing.
 */
#include "game/framework/hotspots/operation_records.h"

#include "engine/scene/type.h"
#include "game/framework/lock_base.h"
#include "game/framework/operation_base.h"

namespace Hollowmere {

void OperSelectItem::Describe(Type<OperSelectItem>& type) {
    using Item = OperSelectItem;
    type.Field<&Item::m_ItemName>()
        .Field<&Item::m_IsUseDelete>()
        .Field<&Item::m_NoSelectItemTextID>()
        .Field<&Item::m_FailedTopTextId>()
        .Field<&Item::m_FailedChatID>()
        .Field<&Item::m_FailedChatIsSave>()
        .Field<&Item::m_IsCancelChoosItem>();
}

void LastCompleteItem::Describe(Type<LastCompleteItem>& type) {
    using Step = LastCompleteItem;
    type.Field<&Step::m_LastCompletesName>()
        .Field<&Step::m_LastCompletesFailedTopTextId>()
        .Field<&Step::m_LastCompletesFailedChatID>()
        .Field<&Step::m_LastCompletesFailedChatIsSave>()
        .Field<&Step::m_LastCompletesFailCall>();
}

// Carries the same four names for item and failure as OperSelectItem, but has no fields for using
// up or deselecting the item.
void SelectErrorTips::Describe(Type<SelectErrorTips>& type) {
    type.Field<&SelectErrorTips::m_ItemName>()
        .Field<&SelectErrorTips::m_FailedTopTextId>()
        .Field<&SelectErrorTips::m_FailedChatID>()
        .Field<&SelectErrorTips::m_FailedChatIsSave>();
}

void DeleteItem::Describe(Type<DeleteItem>& type) {
    type.Field<&DeleteItem::m_ItemName>()
        .Field<&DeleteItem::m_OperationCompletes>()
        .Field<&DeleteItem::m_LockCompletes>()
        .Field<&DeleteItem::m_KeyCompletes>();
}

// Only answers whether the item is no longer needed; removing it is left to the caller.
bool DeleteItem::IsDue() const {
    // All three lists must be satisfied, and an empty list is. With one operation at value 1 and
    // no locks or keys, the item is due; a second operation still at 0 holds it back. A null entry
    // also holds it back, while a record without an item name is never due.
    return !m_ItemName.empty() && AreAllDone(m_KeyCompletes) &&
           std::ranges::all_of(m_OperationCompletes,
                               [](const OperationBase* use) { return use && use->Value() > 0; }) &&
           std::ranges::all_of(m_LockCompletes, [](const LockBase* lock) { return lock && lock->Value(); });
}

void CompleteConditionItem::Describe(Type<CompleteConditionItem>& type) {
    using Condition = CompleteConditionItem;
    // The keys needed, the event and the names to save or delete are described together, so one
    // entry holds both a condition and its results.
    type.Field<&Condition::m_NeedCompletesName>()
        .Field<&Condition::m_CompleteCall>()
        .Field<&Condition::m_SaveOperationName>()
        .Field<&Condition::m_DeleteOperationName>();
}

void ChapterOperationDatas::Describe(Type<ChapterOperationDatas>& type) {
    type.Field<&ChapterOperationDatas::m_ChapterOperationDatas>();
}

}  // namespace Hollowmere
