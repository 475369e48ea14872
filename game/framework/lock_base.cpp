/*
 * Runs a lock from set-up to reward. `Init` picks the solved or the unsolved set-up from the save;
 * the triggers of an unsolved lock send their taps through `Btn_TouchTriggerClick`, which asks
 * `IsTouch` before a tap counts. `LockOpen` saves the keys, moves the items and fires the events,
 * and applies the solved look after a delay. `m_IsOpening` and `m_LockOpend` end play through
 * `IsPlayable`, which the tap and opening paths ask first.
 */
#include "game/framework/lock_base.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/animation/animation_component.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kSolvedLookDelay = 1;
constexpr float kBlinkSeconds = 0.3f;

/// Unlike a hotspot's, a lock's lists may have gaps.
void DropLookGaps(LookChange& look) {
    for (auto* images : {&look.m_ShowImages, &look.m_HideImages, &look.m_VisiableImages, &look.m_InVisiableImages,
                         &look.m_RayCastTrueImages, &look.m_RayCastFalseImages}) {
        std::erase(*images, nullptr);
    }
    for (auto* nodes : {&look.m_ObjActiveTrue, &look.m_ObjActiveFalse}) std::erase(*nodes, nullptr);
}

}  // namespace

REGISTER_COMPONENT(LockBase);

void TouchNumberRestriction::Describe(Type<TouchNumberRestriction>& type) {
    using Limit = TouchNumberRestriction;
    type.Field<&Limit::m_RestrictionName>()
        .Field<&Limit::m_TouchCount>()
        .Field<&Limit::m_MaxTouchCount>()
        .Field<&Limit::m_TouchFailChatId>()
        .Field<&Limit::m_TouchFailTipsId>()
        .Field<&Limit::m_TouchFailedChatIsSave>();
}

void LockBase::Describe(Type<LockBase>& type) {
    DescribeLook(type);
    type.Extends<BagPopBase>()
        .Field<&LockBase::m_OpreationName>()
        .Field<&LockBase::m_OpreationCompleteName>()
        .Field<&LockBase::m_CompleteClose>()
        .Field<&LockBase::m_GetItemNames>()
        .Field<&LockBase::m_DeleteItemNames>()
        .Field<&LockBase::m_Triggers>()
        .Field<&LockBase::m_TriggersSound>()
        .Field<&LockBase::m_LockSound>()
        .Field<&LockBase::m_LockOpenSound>()
        .Field<&LockBase::m_LockOpenSoundTimes>()
        .Field<&LockBase::m_CompleteBeforeCall>()
        .Field<&LockBase::m_CompleteCall>()
        .Field<&LockBase::m_completeLastOpreationNameTouch>()
        .Field<&LockBase::m_TouchFailChatId>()
        .Field<&LockBase::m_TouchFailTipsId>()
        .Field<&LockBase::m_TouchFailedChatIsSave>()
        .Field<&LockBase::m_completeLastOpreationNameComplete>()
        .Field<&LockBase::m_TouchNumber>()
        .Field<&LockBase::m_GetItemInitPoint>()
        .Field<&LockBase::m_FailFlickerSoundName>()
        .Operation("Btn_TouchTriggerClick", &LockBase::Btn_TouchTriggerClick)
        .Operation("LockOpen", &LockBase::LockOpen)
        .Operation("LockReset", &LockBase::LockReset);
}

void LockBase::Init(const Strings& itemName) {
    if (std::exchange(m_IsSetUp, true)) return;
    // `OpenInit` below and `SetData` later hand these lists to `ApplyLook`, so the gaps go first.
    // `m_Triggers` keeps its gaps, because its positions are the indices that taps report.
    DropLookGaps(*this);
    m_AnimCom = Get<AnimationComponent>();
    if (m_AnimCom) m_AnimCom->InitSequence(m_OpreationName);
    if (!HasBadData()) Value() ? OpenInit() : CloseInit();
    if (m_AnimCom && Value()) m_AnimCom->SetComplete();
    BagPopBase::Init(itemName);
}

void LockBase::OpenInit() {
    DisableTriggers();
    // `true` applies the look at once, where `SetData` passes `false` to fade it in. Items and
    // events belong to `LockOpen`, so setting up a solved lock does not repeat them.
    ApplyLook(*this, true);
    m_LockOpend = true;
}

void LockBase::CloseInit() {
    for (int i = 0; i < Count(m_Triggers); ++i) {
        // With triggers A, null and C, C still reports 2.
        Button* button = m_Triggers[i] ? m_Triggers[i]->Get<Button>() : nullptr;
        if (button) button->onClick.Add([this, i] { Btn_TouchTriggerClick(i); });
    }
}

void LockBase::DisableTriggers() const {
    for (Image* trigger : m_Triggers) {
        if (trigger) trigger->SetTakesTouches(false);
    }
}

void LockBase::Btn_TouchTriggerClick(int index) {
    // `IsTouch` is false for a solved lock too, so this test keeps such a tap from reaching the
    // sound and `TouchMaxFail`.
    if (!IsPlayable()) return;
    if (IsTouch()) return Btn_TriggerClick(index);
    PlayEffect("TouchButton");
    TouchMaxFail();
}

void LockBase::Btn_TriggerClick(int) {
    // The count rises after `IsTouch` has passed the tap: with a maximum of 3, the first three
    // taps find 0, 1 and 2, and the fourth finds 3 and is refused while the limit holds.
    ++m_TouchNumber.m_TouchCount;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
}

void LockBase::Refuse(const std::string& chatId, bool isSave, const std::string& tipsId) const {
    if (chatId.empty() || !StartChat(chatId, {}, isSave)) ShowTopIfAny(tipsId);
}

bool LockBase::IsTouch() const {
    if (!IsPlayable()) return false;
    // The limit is looked at only once the keys are done, so a refused tap gets one answer and not
    // two.
    if (IsNeedComplete(m_completeLastOpreationNameTouch)) return !IsShowTouchNumber();
    Refuse(m_TouchFailChatId, m_TouchFailedChatIsSave, m_TouchFailTipsId);
    return false;
}

bool TouchNumberRestriction::IsReached() const {
    return !IsKeyListDone(m_RestrictionName) && m_MaxTouchCount != 0 && m_TouchCount >= m_MaxTouchCount;
}

bool TouchNumberRestriction::CountPastMaximum() {
    // With a maximum of 3, the fourth call returns true. A maximum of 0 makes every call return
    // true, unlike in `IsReached`, where 0 means no limit.
    if (++m_TouchCount <= m_MaxTouchCount) return false;
    m_TouchCount = 0;
    return true;
}

bool LockBase::IsShowTouchNumber() const {
    if (!m_TouchNumber.IsReached()) return false;
    Refuse(m_TouchNumber);
    return true;
}

bool LockBase::CanOpen() const {
    return IsPlayable() && (m_completeLastOpreationNameComplete.empty() || IsDo(m_completeLastOpreationNameComplete));
}

void LockBase::LockOpen() {
    if (!CanOpen()) return;
    // Set before the first event, so that a handler which calls `LockOpen` again finds `CanOpen`
    // false and the items are not moved twice.
    m_IsOpening = true;
    m_CompleteBeforeCall.Invoke();
    SaveDo(m_OpreationName);
    for (const std::string& key : m_OpreationCompleteName) SaveDo(key);
    MoveItems();
    m_LockOpend = true;
    // Handlers of this event find the keys saved and `m_LockOpend` set; those of
    // `m_CompleteBeforeCall` run ahead of both.
    m_CompleteCall.Invoke();
    if (m_AnimCom) m_AnimCom->PlayTweener();
    DisableTriggers();
    if (!m_LockSound.empty()) PlayEffect(m_LockSound);
    Delay(kSolvedLookDelay, [this] {
        SetData();
        if (m_CompleteClose) CloseTopPop();
    });
    Screen().HideLockButtons();
    PlayEffectLater(m_LockOpenSound, m_LockOpenSoundTimes);
}

void LockBase::MoveItems() const {
    if (m_DeleteItemNames.empty() && m_GetItemNames.empty()) return;
    Stage& bag = Screen();
    // The bag must be open, or no item is taken or given. A single item that cannot be given is
    // logged below and does not stop the rest.
    if (!bag.IsBagOpen()) return LogError("'{}' cannot move its items: the bag is not open", Name());
    for (const std::string& name : m_DeleteItemNames) bag.TakeItem(name);
    for (const std::string& name : m_GetItemNames) {
        if (!bag.GiveItem(name, m_GetItemInitPoint)) LogError("没有对应要获得的道具:{}", name);
    }
}

void LockBase::FlickerAction(Action callback) {
    // The light goes on at 0, off at 0.3 and on at 0.6 seconds. At 0.9 the callback runs, and only
    // after it do touches come back, so the player cannot tap while it puts things right.
    SetCanTouch(false);
    if (!m_FailFlickerSoundName.empty()) PlayEffect(m_FailFlickerSoundName);
    SetLightActive(true);
    Delay(kBlinkSeconds, [this] { SetLightActive(false); });
    Delay(2 * kBlinkSeconds, [this] { SetLightActive(true); });
    Delay(3 * kBlinkSeconds, [callback = std::move(callback)] {
        Run(callback);
        SetCanTouch(true);
    });
}

void LockBase::LockReset() {
    // The tap limit starts afresh. `m_IsOpening` and `m_LockOpend` are left alone, so a reset does
    // not make a solved lock playable.
    m_TouchNumber.m_TouchCount = 0;
    Screen().PlayButtonEffect();
}

void LockBase::SetIsSkip(bool skip) {
    // A lock with the key `Door` leaves `DoorUseSkip` in the save. Passing false later clears the
    // flag but not that key.
    if (skip) SaveDo(m_OpreationName + "UseSkip");
    m_IsSkip = skip;
}

void LockBase::StopPiece(const Object* piece) {
    if (!piece) return;
    // A tween may be bound to the node or to one of its components, so both are gone through.
    Tweens::Kill(piece->GetNode());
    for (const Component* component : piece->GetNode()->Components()) Tweens::Kill(component);
}

}  // namespace Hollowmere
