/*
 * Takes a hotspot from the tests of a tap to its saved result. `Init` brings back the finished
 * look from the save. `CompleteTween` chains its steps through callbacks: opening dialogue, look
 * change and animations in one of two orders, closing dialogue, then `CompleteEnd`, which moves
 * the items, writes the keys and fires the events. `m_IsCompleting` is set at the start of that
 * chain and cleared in `CompleteEnd`. The hotspot's own keys are written there only if the
 * exchange of items succeeded.
 */
#include "game/framework/operation_base.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/framework/animation/anim_base.h"
#include "game/framework/animation/animation_component.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kEndChatDelay = 1;

// Clears before it sets, so a key that is in both lists ends as "1". Empty names are skipped.
void WriteKeys(const Strings& toClear, const Strings& toSave) {
    for (const auto& [keys, value] : {std::pair{&toClear, "0"}, std::pair{&toSave, "1"}}) {
        for (const std::string& key : *keys) {
            if (!key.empty()) DataMgr::SaveDo(key, value);
        }
    }
}

/// Animations keep their end callback. A replay must not take the completion up again, with its items.
Action Once(Action action) {
    // Copies of the wrapper share one slot through the pointer. The slot is emptied before the
    // action runs, so even a replay started from inside the action finds nothing left to run.
    return [pending = std::make_shared<Action>(std::move(action))] { Run(std::exchange(*pending, {})); };
}

// Looks again through `Delay` until no dialogue is playing, whichever one it is.
void RunAfterChat(const Component& owner, Action next) {
    if (!Stage::Current().IsChatPlaying()) return next();
    owner.Delay(0, [&owner, next] { RunAfterChat(owner, next); });
}

/// Tries the exchange on paper, and logs the first item that would fail.
bool CanExchange(const Stage& bag, const std::string& used, const Strings& gifts, const Strings& removals) {
    for (const std::string& name : gifts) {
        if (bag.IsBagOpen() && GameDataManager::GetItemInfo(name)) continue;
        LogError("没有对应要获得的道具:{}", name);
        return false;
    }
    for (const std::string& name : removals) {
        // Follows the order in `GetDeleteItem`: the used item goes first, then gifts arrive, then
        // removals leave. With one key in the bag that is also the used item, a removal of a key
        // finds 1 - 1 = 0 and fails, unless a key is among the gifts. A name listed twice in the
        // removals needs two.
        const int held = std::max(bag.CountOf(name) - (name == used), 0);
        if (held + std::ranges::count(gifts, name) >= std::ranges::count(removals, name)) continue;
        LogError("没有对应要删除的道具:{}", name);
        return false;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(OperationBase);

void OperationBase::Describe(Type<OperationBase>& type) {
    using Spot = OperationBase;
    DescribeLook(type);
    type.Extends<GameBase>()
        .Field<&Spot::m_AfterInit>()
        .Field<&Spot::m_OperationName>()
        .Field<&Spot::m_GetItemNames>()
        .Field<&Spot::m_DeleteItemNames>()
        .Field<&Spot::m_SelectItem>()
        .Field<&Spot::m_LastCompleteItem>()
        .Field<&Spot::m_ErrorTips>()
        .Field<&Spot::m_DeleteItems>()
        .Field<&Spot::m_ShowText>()
        .Field<&Spot::m_HideText>()
        .Field<&Spot::m_VisiableText>()
        .Field<&Spot::m_InVisiableText>()
        .Field<&Spot::m_BehaviourTrue>()
        .Field<&Spot::m_BehaviourFalse>()
        .Field<&Spot::isTweenFirstRun>()
        .Field<&Spot::m_BeforChat>()
        .Field<&Spot::m_EndChat>()
        .Field<&Spot::m_BeginCall>()
        .Field<&Spot::m_NoSaveDataCompleteCall>()
        .Field<&Spot::m_CompleteCall>()
        .Field<&Spot::m_CompleteConditionItem>()
        .Field<&Spot::m_DeleteOperationName>()
        .Field<&Spot::m_SaveOperationName>()
        .Field<&Spot::m_IsSave>()
        .Field<&Spot::m_GetItemInitPoint>()
        .Field<&Spot::m_BeginSoundName>()
        .Field<&Spot::m_BeginSoundDelayed>()
        .Field<&Spot::m_PlaySoundName>()
        .Field<&Spot::m_PlaySoundDelayed>()
        .Field<&Spot::m_OpenType>()
        .Operation("DoCompleteTween", &Spot::DoCompleteTween)
        .Operation("Complete", &Spot::Complete)
        .Operation("FlipTween", &Spot::FlipTween);
}

void OperationBase::Init() {
    if (IsInitialised()) return;
    GameBase::Init();
    m_EngineAnimCom = Get<EngineAnimComponent>();
    m_AnimCom = Get<AnimationComponent>();
    if (m_AnimCom) m_AnimCom->InitSequence(m_OperationName);
    // A finished hotspot gets only its look back: the animation is put at its end and the look
    // applied without fades. The exchange of items and the events belong to `CompleteEnd` and are
    // not repeated on loading.
    if (IsDone()) {
        if (m_AnimCom) m_AnimCom->SetComplete();
        Complete();
    }
    // Followers start only after this hotspot has its restored look. A follower that is itself a
    // hotspot may be reached again by the chapter's walk through its nodes; the test at the top of
    // `Init` makes that harmless.
    for (GameBase* follower : m_AfterInit) {
        if (follower) {
            follower->Init();
        } else {
            LogError("m_AfterInit of '{}' has a missing entry", Name());
        }
    }
}

bool OperationBase::AcceptsTap() const {
    if (m_IsCompleting) return false;
    if (IsDone()) LogError("已经完成了:{}", m_OperationName);
    return !IsDone();
}

void OperationBase::Refuse(const std::string& chatId, bool isSave, std::string_view textId) const {
    // The dialogue is used until its key is set; from then on the short text takes its place.
    if (!chatId.empty() && !IsDo(chatId)) {
        StartChat(chatId, {}, isSave);
    } else {
        ShowTopIfAny(textId);
    }
}

bool OperationBase::IsItemSelect(bool showTip) const {
    // The order decides which refusal the player sees: a listed wrong item first, then an
    // unfinished earlier step, then the needed item. The `&&` stops at the first test that fails,
    // so the refusals do not pile up.
    return !IsSelectFailedItem(showTip) && IsLastCompleteItem() && IsSelectItem(showTip);
}

bool OperationBase::IsSelectFailedItem(bool showTip) const {
    const Stage& bag = Screen();
    // Without `showTip` the wrong items are not looked at and the answer is false; a needed item
    // is still tested by `IsSelectItem`.
    if (!showTip || !bag.IsBagOpen()) return false;
    const auto wrong = std::ranges::find_if(
        m_ErrorTips, [&bag](const SelectErrorTips& tip) { return bag.IsSelected(tip.m_ItemName); });
    if (wrong == m_ErrorTips.end()) return false;
    Refuse(wrong->m_FailedChatID, wrong->m_FailedChatIsSave, wrong->m_FailedTopTextId);
    return true;
}

bool OperationBase::IsLastCompleteItem() const {
    // Finds the first unfinished step in list order, and only that one refuses and fires its fail
    // event. Steps without a name are passed over, so an empty list lets the player through.
    const auto open = std::ranges::find_if(m_LastCompleteItem, [](const LastCompleteItem& step) {
        return !step.m_LastCompletesName.empty() && !IsDo(step.m_LastCompletesName);
    });
    if (open == m_LastCompleteItem.end()) return true;
    Refuse(open->m_LastCompletesFailedChatID, open->m_LastCompletesFailedChatIsSave,
           open->m_LastCompletesFailedTopTextId);
    open->m_LastCompletesFailCall.Invoke();
    return false;
}

bool OperationBase::IsSelectItem(bool showTip) const {
    const Stage& bag = Screen();
    const OperSelectItem& need = m_SelectItem;
    // A closed bag or a hotspot that needs no item passes.
    if (!bag.IsBagOpen() || need.m_ItemName.empty() || bag.IsSelected(need.m_ItemName)) return true;
    if (showTip)
        Refuse(need.m_FailedChatID, need.m_FailedChatIsSave,
               bag.HasSelection() ? need.m_FailedTopTextId : need.m_NoSelectItemTextID);
    return false;
}

void OperationBase::CompleteTween(Action callBack) {
    // Set before anything can play or call back, so that a tap during the sequence is turned away
    // by `AcceptsTap`.
    m_IsCompleting = true;
    SetCanTouch(false);
    ReleaseGivenItem();
    PlayEffectLater(m_BeginSoundName, m_BeginSoundDelayed);
    m_BeginCall.Invoke();
    const Action finish = [this, callBack] { RunEndChat(callBack); };
    RunChatOnce(m_BeforChat, [this, finish] {
        // With the look first, one animation follows: the sequence if there is an
        // `AnimationComponent`, otherwise the clip. In the other order both play, clip then
        // sequence, and the look comes last. A hotspot with both components therefore plays its
        // clip only when `isTweenFirstRun` is false.
        if (isTweenFirstRun) {
            RunTween();
            Delay(0, [this, finish] { m_AnimCom ? RunSequence(finish) : RunClip(finish); });
            return;
        }
        RunClip([this, finish] {
            RunSequence([this, finish] {
                RunTween();
                Delay(0, finish);
            });
        });
    });
}

void OperationBase::RunChatOnce(const std::string& chatId, Action next) {
    if (chatId.empty() || IsDo(chatId)) return next();
    // A paragraph that is already showing calls back only whoever started it.
    if (Screen().IsChatPlaying(chatId)) return RunAfterChat(*this, std::move(next));
    // Started with saving on, since the test of `IsDo` above relies on the dialogue's key to skip
    // it next time.
    StartChat(chatId, std::move(next), true);
}

void OperationBase::RunClip(Action next) {
    if (!m_EngineAnimCom) return next();
    m_EngineAnimCom->PlayAnim(Once(std::move(next)));
}

void OperationBase::RunSequence(Action next) {
    if (!m_AnimCom) return next();
    // Set before the sequence starts, so that one which ends straight away still finds its
    // callback.
    m_AnimCom->OnEndCall = Once(std::move(next));
    m_AnimCom->PlayTweener();
}

void OperationBase::RunEndChat(Action callBack) {
    // The pause is spent whenever a closing dialogue is named, even if it was read before and is
    // then skipped.
    if (m_EndChat.empty()) return CompleteEnd(std::move(callBack));
    Delay(kEndChatDelay, [this, callBack] { RunChatOnce(m_EndChat, [this, callBack] { CompleteEnd(callBack); }); });
}

void OperationBase::CompleteEnd(Action callBack) {
    m_NoSaveDataCompleteCall.Invoke();
    // When the exchange fails, the hotspot's keys stay unwritten, while the events and the
    // callback below still run. With `m_IsSave` off, the other keys are written but the hotspot
    // itself is not marked done, so it can be used again.
    if (GetDeleteItem()) {
        WriteKeys(m_DeleteOperationName, m_SaveOperationName);
        if (m_IsSave) SetValue(1);
    } else {
        LogError("获得||删除道具失败! 当前操作不保存!");
    }
    // Released before the events, so that a handler or the callback may start a completion of its
    // own.
    m_IsCompleting = false;
    SetCanTouch(true);
    m_CompleteCall.Invoke();
    Run(callBack);
    // Tested after the writes and the callback, so that this hotspot's own key already counts
    // among the needed ones.
    if (const CompleteConditionItem& condition = m_CompleteConditionItem; AreAllDone(condition.m_NeedCompletesName)) {
        WriteKeys(condition.m_DeleteOperationName, condition.m_SaveOperationName);
        condition.m_CompleteCall.Invoke();
    }
    PlayEffectLater(m_PlaySoundName, m_PlaySoundDelayed);
}

void OperationBase::SaveName() const {
    SetValue(1);
    WriteKeys(m_DeleteOperationName, m_SaveOperationName);
}

// The item leaves the bag, or goes back unselected, only as the completion ends: a quit before then keeps it with the
// hotspot undone. In the player's hand it is given at once, so it does not stay picked through the words that follow.
void OperationBase::ReleaseGivenItem() const {
    const OperSelectItem& given = m_SelectItem;
    Stage& bag = Screen();
    // Only the selection is dropped here; `GetDeleteItem` later takes the item by its name.
    if ((given.m_IsUseDelete || given.m_IsCancelChoosItem) && !given.m_ItemName.empty() && bag.IsBagOpen() &&
        bag.IsSelected(given.m_ItemName))
        bag.Deselect();
}

bool OperationBase::GetDeleteItem() const {
    // A copy, so that the due records can be added without changing the list from the scene data.
    Strings removals = m_DeleteItemNames;
    for (const DeleteItem& record : m_DeleteItems) {
        if (record.IsDue()) removals.push_back(record.m_ItemName);
    }
    const std::string used = m_SelectItem.m_IsUseDelete ? m_SelectItem.m_ItemName : "";
    Stage& bag = Screen();
    // Everything is tested before anything moves, which makes the exchange all or nothing.
    if (!CanExchange(bag, used, m_GetItemNames, removals)) return false;
    // The test above has already refused gifts for a closed bag. What remains counts as success
    // and moves nothing.
    if (!bag.IsBagOpen()) return true;

    if (m_SelectItem.m_IsUseDelete) {
        bag.TakeItem(used);
    } else if (m_SelectItem.m_IsCancelChoosItem) {
        bag.Deselect();
    }
    // Gifts come before removals, as `CanExchange` counts them: an item that is both given and
    // removed must be in the bag before it can be taken.
    for (const std::string& name : m_GetItemNames) bag.GiveItem(name, m_GetItemInitPoint);
    for (const std::string& name : removals) bag.TakeItem(name);
    return true;
}

// `atOnce` matters only to what fades: the show and hide lists of images and texts.
void OperationBase::ApplyDoneLook(bool atOnce) {
    ApplyLook(*this, atOnce);
    HideText(m_HideText, atOnce);
    ShowText(m_ShowText, atOnce);
    Visiable(m_VisiableText);
    InVisiable(m_InVisiableText);
    EnabledTrue(m_BehaviourTrue);
    EnabledFalse(m_BehaviourFalse);
}

// Swaps the text lists by hand as `UndoLook` does the images. The components that `ApplyDoneLook`
// enabled or disabled are left as they are.
void OperationBase::FlipTween() {
    UndoLook(*this);
    HideText(m_ShowText);
    ShowText(m_HideText);
    Visiable(m_InVisiableText);
    InVisiable(m_VisiableText);
}

}  // namespace Hollowmere
