#pragma once

#include "game/framework/conditions.h"
#include "game/framework/hotspots/operation_records.h"
#include "game/framework/look_change.h"

namespace Hollowmere {

class AnimationComponent;
class EngineAnimComponent;

/// A spot that the player uses: its saved state, the tests of whether it may be used now, and the sequence that runs
/// when it is. The variants in hotspots/ add the taps and drags that start it.
class OperationBase : public GameBase, public LookChange {
public:
    static void Describe(Type<OperationBase>& type);

    /// Runs once, however often it is called.
    void Init() override;
    /// With input blocked: opening dialogue, look change and animations, closing dialogue, then `CompleteEnd`.
    virtual void CompleteTween(Action callBack = {});
    /// The used look, at once.
    virtual void Complete() { ApplyDoneLook(true); }
    /// Fades back to the unused look. Writes nothing.
    virtual void FlipTween();
    void DoCompleteTween() { CompleteTween(); }

    int Value() const { return GetInt(m_OperationName); }
    void SetValue(int value) const { DataMgr::SaveDo(m_OperationName, std::to_string(value)); }
    bool IsDone() const { return Value() == 1; }
    /// From `CompleteTween` until the keys are written. The player's taps and drags are ignored meanwhile.
    bool IsCompleting() const { return m_IsCompleting; }

    /// Whether the room is the right way up. Tells the player when not.
    bool IsHandstand() const { return CheckOrientation(m_OpenType); }
    /// All tests of items and earlier steps; at most one refusal is shown.
    bool IsItemSelect(bool showTip) const;
    /// True when a listed wrong item is selected.
    bool IsSelectFailedItem(bool showTip) const;
    bool IsLastCompleteItem() const;
    bool IsSelectItem(bool showTip) const;

    /// Takes and gives the items: all of them or, when one of them cannot be moved, none.
    bool GetDeleteItem() const;
    /// Unselects the item that the hotspot takes or puts back, as its completion begins.
    void ReleaseGivenItem() const;

    std::vector<GameBase*> m_AfterInit;
    std::string m_OperationName;  ///< a whole number; 1 is done
    Strings m_GetItemNames, m_DeleteItemNames;
    OperSelectItem m_SelectItem;
    std::vector<LastCompleteItem> m_LastCompleteItem;
    std::vector<SelectErrorTips> m_ErrorTips;
    std::vector<DeleteItem> m_DeleteItems;
    std::vector<Text*> m_ShowText, m_HideText, m_VisiableText, m_InVisiableText;
    std::vector<Component*> m_BehaviourTrue, m_BehaviourFalse;
    bool isTweenFirstRun = false;  ///< the look changes before the animation, not after
    std::string m_BeforChat, m_EndChat;
    EventTrigger m_BeginCall;
    EventTrigger m_NoSaveDataCompleteCall;  ///< before anything is written
    EventTrigger m_CompleteCall;
    CompleteConditionItem m_CompleteConditionItem;
    Strings m_DeleteOperationName, m_SaveOperationName;
    bool m_IsSave = true;
    Node* m_GetItemInitPoint = nullptr;
    std::string m_BeginSoundName, m_PlaySoundName;
    float m_BeginSoundDelayed = 0, m_PlaySoundDelayed = 0;
    OpenType m_OpenType = OpenType::OpenTypeNone;

protected:
    /// Moves the items, writes the keys, releases input and fires the events.
    virtual void CompleteEnd(Action callBack);
    /// Writes the hotspot's keys at once, whatever `m_IsSave` says.
    void SaveName() const;
    /// Whether a tap should be looked at: not while completing, and not (which it logs) when done.
    bool AcceptsTap() const;

private:
    // Each of these runs `next` at once when it has nothing to play.
    void RunChatOnce(const std::string& chatId, Action next);
    void RunClip(Action next);
    void RunSequence(Action next);

    void RunTween() { ApplyDoneLook(false); }
    void RunEndChat(Action callBack);
    void ApplyDoneLook(bool atOnce);
    void Refuse(const std::string& chatId, bool isSave, std::string_view textId) const;

    AnimationComponent* m_AnimCom = nullptr;
    EngineAnimComponent* m_EngineAnimCom = nullptr;
    bool m_IsCompleting = false;
};

}  // namespace Hollowmere
