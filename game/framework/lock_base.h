#pragma once

#include "game/framework/look_change.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class AnimationComponent;

/// A limit on taps, which holds until a set of keys is done, and what a lock says when a tap is refused by it.
struct TouchNumberRestriction {
    static void Describe(Type<TouchNumberRestriction>& type);

    /// Whether the taps counted so far use up the limit while it holds.
    bool IsReached() const;
    /// For a limit that starts again once it is passed: counts a tap, and is true for the tap that passes the maximum,
    /// after which the count is 0. It does not look at `m_RestrictionName`.
    bool CountPastMaximum();

    std::string m_RestrictionName;
    int m_TouchCount = 0;
    int m_MaxTouchCount = 0;  ///< 0 for no limit
    std::string m_TouchFailChatId = "D1_001";
    std::string m_TouchFailTipsId;
    bool m_TouchFailedChatIsSave = false;
};

/// A puzzle in a close-up. The base rebuilds its look from the save, gates its taps and pays its rewards;
/// a family decides what a tap does and calls `LockOpen` when its state is the answer.
///
/// A lock whose data fails its `Check` is inert: neither set-up step runs and no control answers.
class LockBase : public BagPopBase, public LookChange {
public:
    static void Describe(Type<LockBase>& type);

    using BagPopBase::Init;
    /// Runs once, however often it is called.
    void Init(const Strings& itemName) override;
    /// Does nothing unless `CanOpen`. An override that shows the answer begins with the same test.
    virtual void LockOpen();
    /// A tap was refused.
    virtual void TouchMaxFail() {}
    /// Counts the tap and plays its sound. Families call it first.
    virtual void Btn_TriggerClick(int index);
    virtual void LockReset();
    /// One blink of `FlickerAction`.
    virtual void SetLightActive(bool /*isActive*/) {}

    /// Whether the save has the lock as solved.
    bool Value() const { return IsDo(m_OpreationName); }
    /// False once solved. Every control that does not go through `IsTouch`, such as a drag, asks this first.
    bool IsPlayable() const { return !m_LockOpend && !m_IsOpening && !HasBadData(); }
    /// Playable, and the key that it waits for, if any, is done.
    bool CanOpen() const;
    /// Whether a tap counts now. Tells the player why not, unless the lock is simply solved.
    bool IsTouch() const;
    /// Whether the tap limit is reached, which it tells the player.
    bool IsShowTouchNumber() const;
    static bool IsNeedComplete(std::string_view keys) { return IsKeyListDone(keys); }
    /// What a trigger's button calls.
    void Btn_TouchTriggerClick(int index);
    /// Answers a wrong try: three blinks with input blocked.
    void FlickerAction(Action callback = {});
    void SetIsSkip(bool skip);
    /// The solved look, faded in.
    void SetData() { ApplyLook(*this, false); }

    /// Ends the pieces' tweens where they are, without their callbacks. A reset does this before it puts them back.
    template <class Pieces>
    static void StopPieces(const Pieces& pieces) {
        for (const Object* piece : pieces) StopPiece(piece);
    }
    static void StopPiece(const Object* piece);

    std::string m_OpreationName;  ///< the key that marks it solved
    Strings m_OpreationCompleteName;
    bool m_CompleteClose = false;
    Strings m_GetItemNames, m_DeleteItemNames;
    std::vector<Image*> m_Triggers;  ///< each with a `Button`; trigger i reports index i
    std::string m_TriggersSound = "TouchButton";
    std::string m_LockSound = "Unlocking";
    std::string m_LockOpenSound;
    float m_LockOpenSoundTimes = 1;
    bool m_LockOpend = false;
    EventTrigger m_CompleteBeforeCall, m_CompleteCall;
    std::string m_completeLastOpreationNameTouch;  ///< keys that must be done before a tap counts
    std::string m_TouchFailChatId, m_TouchFailTipsId;
    bool m_TouchFailedChatIsSave = false;
    std::string m_completeLastOpreationNameComplete;  ///< one key that must be done before it opens
    TouchNumberRestriction m_TouchNumber;
    Node* m_GetItemInitPoint = nullptr;
    std::string m_FailFlickerSoundName = "Error";

protected:
    /// Sets up a lock that the save has as solved.
    virtual void OpenInit();
    /// Sets up an unsolved lock.
    virtual void CloseInit();

    /// Answers a refused tap: the dialogue starts, or the tip shows when none does.
    void Refuse(const std::string& chatId, bool isSave, const std::string& tipsId) const;
    void Refuse(const TouchNumberRestriction& limit) const {
        Refuse(limit.m_TouchFailChatId, limit.m_TouchFailedChatIsSave, limit.m_TouchFailTipsId);
    }

    bool m_IsSkip = false;

private:
    void MoveItems() const;
    void DisableTriggers() const;

    AnimationComponent* m_AnimCom = nullptr;
    bool m_IsSetUp = false;
    bool m_IsOpening = false;
};

}  // namespace Hollowmere
