#pragma once

#include "game/framework/game_base.h"

// The records with which a designer says when a hotspot may be used, and what it uses up.

namespace Hollowmere {

class LockBase;
class OperationBase;

/// The bag item that must be selected.
struct OperSelectItem {
    static void Describe(Type<OperSelectItem>& type);

    std::string m_ItemName;
    bool m_IsUseDelete = true;
    std::string m_NoSelectItemTextID;
    std::string m_FailedTopTextId = "603";
    std::string m_FailedChatID;
    bool m_FailedChatIsSave = true;
    bool m_IsCancelChoosItem = true;  ///< an item that is not used up is unselected
};

/// An earlier step that must be done.
struct LastCompleteItem {
    static void Describe(Type<LastCompleteItem>& type);

    std::string m_LastCompletesName;
    std::string m_LastCompletesFailedTopTextId;
    std::string m_LastCompletesFailedChatID;
    bool m_LastCompletesFailedChatIsSave = true;
    EventTrigger m_LastCompletesFailCall;
};

/// A wrong item with a refusal of its own.
struct SelectErrorTips {
    static void Describe(Type<SelectErrorTips>& type);

    std::string m_ItemName;
    std::string m_FailedTopTextId;
    std::string m_FailedChatID;
    bool m_FailedChatIsSave = true;
};

/// An item that leaves the bag once its other uses are done. The hotspot's own key is not yet written at that point.
struct DeleteItem {
    static void Describe(Type<DeleteItem>& type);
    bool IsDue() const;

    std::string m_ItemName;
    std::vector<OperationBase*> m_OperationCompletes;
    std::vector<LockBase*> m_LockCompletes;
    Strings m_KeyCompletes;
};

/// Further writes and an event for when a set of keys is complete.
struct CompleteConditionItem {
    static void Describe(Type<CompleteConditionItem>& type);

    Strings m_NeedCompletesName;
    EventTrigger m_CompleteCall;
    Strings m_SaveOperationName, m_DeleteOperationName;
};

/// A designer's list of hotspots.
struct ChapterOperationDatas {
    static void Describe(Type<ChapterOperationDatas>& type);

    std::vector<OperationBase*> m_ChapterOperationDatas;
};

}  // namespace Hollowmere
