#include "game/framework/hotspots/operation_records.h"

#include "engine/scene/type.h"
#include "game/framework/lock_base.h"
#include "game/framework/operation_base.h"

namespace Hollowmere {

void OperSelectItem::Describe(Type<OperSelectItem>& type) {
    using Item = OperSelectItem;
    type.Field("m_ItemName", &Item::m_ItemName)
        .Field("m_IsUseDelete", &Item::m_IsUseDelete)
        .Field("m_NoSelectItemTextID", &Item::m_NoSelectItemTextID)
        .Field("m_FailedTopTextId", &Item::m_FailedTopTextId)
        .Field("m_FailedChatID", &Item::m_FailedChatID)
        .Field("m_FailedChatIsSave", &Item::m_FailedChatIsSave)
        .Field("m_IsCancelChoosItem", &Item::m_IsCancelChoosItem);
}

void LastCompleteItem::Describe(Type<LastCompleteItem>& type) {
    using Step = LastCompleteItem;
    type.Field("m_LastCompletesName", &Step::m_LastCompletesName)
        .Field("m_LastCompletesFailedTopTextId", &Step::m_LastCompletesFailedTopTextId)
        .Field("m_LastCompletesFailedChatID", &Step::m_LastCompletesFailedChatID)
        .Field("m_LastCompletesFailedChatIsSave", &Step::m_LastCompletesFailedChatIsSave)
        .Field("m_LastCompletesFailCall", &Step::m_LastCompletesFailCall);
}

void SelectErrorTips::Describe(Type<SelectErrorTips>& type) {
    type.Field("m_ItemName", &SelectErrorTips::m_ItemName)
        .Field("m_FailedTopTextId", &SelectErrorTips::m_FailedTopTextId)
        .Field("m_FailedChatID", &SelectErrorTips::m_FailedChatID)
        .Field("m_FailedChatIsSave", &SelectErrorTips::m_FailedChatIsSave);
}

void DeleteItem::Describe(Type<DeleteItem>& type) {
    type.Field("m_ItemName", &DeleteItem::m_ItemName)
        .Field("m_OperationCompletes", &DeleteItem::m_OperationCompletes)
        .Field("m_LockCompletes", &DeleteItem::m_LockCompletes)
        .Field("m_KeyCompletes", &DeleteItem::m_KeyCompletes);
}

bool DeleteItem::IsDue() const {
    return !m_ItemName.empty() && AreAllDone(m_KeyCompletes) &&
           std::ranges::all_of(m_OperationCompletes,
                               [](const OperationBase* use) { return use && use->Value() > 0; }) &&
           std::ranges::all_of(m_LockCompletes, [](const LockBase* lock) { return lock && lock->Value(); });
}

void CompleteConditionItem::Describe(Type<CompleteConditionItem>& type) {
    using Condition = CompleteConditionItem;
    type.Field("m_NeedCompletesName", &Condition::m_NeedCompletesName)
        .Field("m_CompleteCall", &Condition::m_CompleteCall)
        .Field("m_SaveOperationName", &Condition::m_SaveOperationName)
        .Field("m_DeleteOperationName", &Condition::m_DeleteOperationName);
}

void ChapterOperationDatas::Describe(Type<ChapterOperationDatas>& type) {
    type.Field("m_ChapterOperationDatas", &ChapterOperationDatas::m_ChapterOperationDatas);
}

}  // namespace Hollowmere
