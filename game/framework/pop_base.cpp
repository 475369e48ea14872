/*
 * Opens and closes close-ups by way of two managers, one for the bag and one for the rest. A press
 * on `Btn_Open` checks the conditions and hands the pop-up to its manager; `Open` is the manager's
 * way in, and `Show` then does the visible work. Closing runs the same way round: `Btn_Close` asks
 * the manager to close its top pop-up, and `Close` puts this one's node away. A bag close-up also
 * settles there whether its item is used up or goes back.
 */
#include "game/framework/pop_base.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/data/language_manager.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/operation_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {

REGISTER_COMPONENT(PopBase);
REGISTER_COMPONENT(BagPopBase);
REGISTER_COMPONENT(ShowTextPop);
REGISTER_COMPONENT(PopComponent);

void PopBase::Describe(Type<PopBase>& type) {
    type.Extends<GameBase>()
        .Field<&PopBase::m_ShowFg>()
        .Field<&PopBase::m_IsMask>()
        .Field<&PopBase::OpenSoundName>()
        .Field<&PopBase::m_Precondition>()
        .Field<&PopBase::m_OpenOperation>()
        .Field<&PopBase::m_OpenChatID>()
        .Field<&PopBase::m_OpenType>()
        .Field<&PopBase::m_IsBagPop>()
        .Field<&PopBase::m_IsMoveScene>()
        .Field<&PopBase::m_PlaySoundName>()
        .Field<&PopBase::m_PlaySoundDelayed>()
        .Field<&PopBase::m_IsHide>()
        .Field<&PopBase::IsOpenAmin>()
        .Field<&PopBase::m_PopScaleTrans>()
        .Field<&PopBase::m_Mask2dImage>()
        .Field<&PopBase::m_CompletePopBase>()
        .Operation("Btn_Open", &PopBase::Btn_Open)
        .Operation("Btn_Close", &PopBase::Btn_Close)
        .Operation("ShowTopTip", &PopBase::ShowTopTip)
        .Operation("ShowChat", Overload<const std::string&>(&PopBase::ShowChat))
        .Operation("ShowChatOnce", &PopBase::ShowChatOnce)
        .Operation("ShowChatNoSave", &PopBase::ShowChatNoSave);
}

void PopBase::OnLoaded() {
    // A tap on the close-up's bare ground must not reach what lies behind it.
    MakeTouchable(GetNode());
    Get<Graphic>()->SetTakesTouches(true);
}

// Stores the parent that `Close` hands the node back to, so it must run while the node still hangs
// in its own place.
void PopBase::Init(const Strings&) {
    m_InitTransform = GetNode()->Parent();
    m_PopIn.Init(m_PopScaleTrans, m_Mask2dImage);
}

void PopBase::Btn_Open() {
    m_IsBall = true;
    PlayEffectNoSuccession(OpenSoundName);
    if (!CheckNotFinished(m_Precondition) || !CheckOrientation(m_OpenType)) return;
    if (m_IsBagPop) {
        BagPopMgr::Instance().OpenBagPop(this);
    } else {
        PopMgr::Instance().OpenPop(this);
    }
}

// Tests the conditions again, since a manager can call this without a press on `Btn_Open`. When
// refused, `m_IsOpen` stays as it was.
void PopBase::Open() {
    PlayEffectLater(m_PlaySoundName, m_PlaySoundDelayed);
    if (CheckNotFinished(m_Precondition) && CheckOrientation(m_OpenType)) Show();
}

void PopBase::Show() {
    // Restarted before the node is active, so that the first frame shown already has the small,
    // undimmed start.
    if (m_IsBagPop && IsOpenAmin) m_PopIn.Restart();
    m_IsOpen = true;
    GetNode()->MoveToFront();
    SetActive(true);
    // Saved ahead of the hook, the entry dialogue and the completion, so that conditions tested by
    // these already count the operations as done.
    for (const std::string& key : m_OpenOperation) SaveDo(key);
    if (PopComponent* hook = Get<PopComponent>()) hook->Open();
    StartEntryChat(*this, m_OpenChatID, {});
    Screen().RestartHintTimer();
    m_CompletePopBase.RunIfDue(*this);
}

void PopBase::Btn_Close() {
    if (m_IsBagPop) {
        PlayEffect("TouchButton");
        // Stops a spring still under way and restores the start look before the manager puts the
        // pop-up away.
        if (IsOpenAmin) m_PopIn.Rewind();
    }
    CloseTopPop();
}

void PopBase::CloseTopPop() const {
    if (m_IsBagPop) {
        BagPopMgr::Instance().ClosePop();
    } else {
        PopMgr::Instance().ClosePop();
    }
}

void PopBase::Close() {
    m_IsOpen = false;
    if (!m_IsBall) PlayEffectNoSuccession("TouchButton");
    SetActive(false);
    // Back under the parent from `Init`, at scale 1 and at its origin, so that no place or size
    // from this showing carries over to the next.
    GetNode()->SetParent(m_InitTransform, Keep::LocalPose);
    GetNode()->SetScale(1);
    GetNode()->SetLocalPosition(Vec2(0));
    if (PopComponent* hook = Get<PopComponent>()) hook->Close();
}

void PopBase::ShowChat(const std::string& chatId) {
    Screen().StartChatReporting(chatId);
}

// `finished` runs at whatever ending the dialogue reaches, because the `ChatEndItem` is ignored.
void PopBase::ShowChat(const std::string& chatId, Action finished) {
    Screen().StartChatReporting(chatId, [finished = std::move(finished)](const ChatEndItem&) { Run(finished); });
}

void PopBase::ShowChatNoSave(const std::string& chatId) {
    Screen().StartChatReporting(chatId, {}, false);
}

void BagPopBase::Describe(Type<BagPopBase>& type) {
    type.Extends<PopBase>().Field<&BagPopBase::m_Operations>().Field<&BagPopBase::isCheckDelete>();
}

// With no parameters the item name is left alone; if it is empty, `Close` stops before it touches
// the bag.
void BagPopBase::Init(const Strings& paramters) {
    PopBase::Init(paramters);
    if (!paramters.empty()) m_BagItemName = paramters.front();
    for (OperationBase* operation : m_Operations) {
        if (operation) operation->Init();
    }
}

void BagPopBase::Close() {
    PopBase::Close();
    if (isCheckDelete) ChargeDelete();
    if (m_BagItemName.empty()) return;
    // `ChargeDelete` has to come before this choice. The cast makes both branches `void`, as
    // `PutBack` returns nothing.
    m_IsDelete ? void(Screen().TakeItem(m_BagItemName)) : Screen().PutBack(m_BagItemName);
    PopMgr::Instance().DestroyBagPop(m_BagItemName);
}

void BagPopBase::ChargeDelete() {
    const auto isDone = [](const OperationBase* operation) { return operation && operation->IsDone(); };
    // An empty list is tested apart, because `all_of` is true for it and would use up an item that
    // has no hotspots. A null entry counts as not done: with one done and one null, the item is
    // kept.
    if (!m_Operations.empty() && std::ranges::all_of(m_Operations, isDone)) m_IsDelete = true;
}

void ShowTextPop::Describe(Type<ShowTextPop>& type) {
    type.Extends<PopBase>().Field<&ShowTextPop::m_LanguageKey>().Operation("Btn_ShowText", &ShowTextPop::Btn_ShowText);
}

void ShowTextPop::Btn_ShowText() {
    Screen().ShowPage(LanguageManager::GetText(m_LanguageKey));
}

}  // namespace Hollowmere
