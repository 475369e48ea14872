/*
 * Opens and closes panels, fetches their pictures ahead of time, and gives rooms an entry dialogue
 * and a resume point. The button methods only pass requests to the panel manager, while `Open` and
 * `Close` do the panel's own share. A room's `Open` adds the HUD, the resume names and the entry
 * dialogue. The end of that dialogue saves the room's value and applies its finished look, which
 * `Init` restores from the same value.
 */
#include "game/framework/panel_base.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/flow/mission_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/mission_base.h"
#include "game/framework/pop_base.h"
#include "game/framework/scenes/overturn_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

// Does not ask whether the first node is active, so a panel or close-up that is still closed can
// be fetched before it opens. Below it, inactive children and nested pop-ups are left out with all
// they contain.
void PrefetchShown(const Node& node) {
    if (const Image* image = node.Get<Image>();
        image && image->IsEnabled() && image->GetSprite() && image->GetSprite()->texture)
        image->GetSprite()->texture->Prefetch(true);
    for (const Node* child : node.Children()) {
        if (child->IsActive() && !child->Get<PopBase>()) PrefetchShown(*child);
    }
}

/// What the room's own close-ups show when they open, each as it stands now; those within a close-up are left to it.
void PrefetchPopsWithin(const Node& node) {
    for (const Node* child : node.Children()) {
        // Tested before the active state, because a close-up that has not been opened may be
        // inactive and is wanted all the same. Any other inactive child is skipped with its whole
        // branch.
        if (child->Get<PopBase>()) {
            PrefetchShown(*child);
        } else if (child->IsActive()) {
            PrefetchPopsWithin(*child);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(PanelBase);
REGISTER_COMPONENT(MPanelBase);

void PanelBase::Describe(Type<PanelBase>& type) {
    type.Extends<GameBase>()
        .Field<&PanelBase::m_IsDrakOpenClose>()
        .Field<&PanelBase::m_Precondition>()
        .Field<&PanelBase::m_IsMoveScene>()
        .Operation("Btn_Open", Overload<>(&PanelBase::Btn_Open))
        .Operation("Btn_Close", Overload<>(&PanelBase::Btn_Close))
        .Operation("SetActiveTrue", &PanelBase::SetActiveTrue)
        .Operation("ShowTopTip", &PanelBase::ShowTopTip);
}

void PanelBase::OnLoaded() {
    // Leaves exactly two entries, however many the scene data holds; added ones have the default
    // value.
    m_IsDrakOpenClose.resize(2);
}

void PanelBase::Init() {
    GameBase::Init();
    // The parent to which `Close` returns the panel, so `Init` has to run while the panel is still
    // in its own place.
    m_InitTransform = GetNode()->Parent();
}

void PanelBase::Btn_OpenNoAnim(Action action) {
    PanelMgr::Instance().OpenPanelNoAnim(this, std::move(action));
}
void PanelBase::Btn_Open(Action action) {
    PanelMgr::Instance().OpenPanel(this, std::move(action));
}
void PanelBase::Btn_Close(Action action) {
    PanelMgr::Instance().ClosePanel(this, std::move(action));
}
void PanelBase::Btn_Close() {
    PanelMgr::Instance().ClosePanel(this);
}

void PanelBase::Btn_Open() {
    // Only this overload tests the precondition and plays the sound; the ones that take an action
    // go straight to the manager.
    if (!CheckNotFinished(m_Precondition)) return;
    PlayEffect("TouchButton");
    PanelMgr::Instance().OpenPanel(this);
}

void PanelBase::Open() {
    IsOpen = true;
    SetActive(true);
    Stage::Current().RestartHintTimer();
}

void PanelBase::PrefetchPictures(bool isShownNow) const {
    PrefetchShown(*GetNode());
    if (isShownNow) TextureCache::DecodeDueNow();
}

void PanelBase::PrefetchCloseUps() const {
    PrefetchPopsWithin(*GetNode());
}

void PanelBase::Close() {
    IsOpen = false;
    SetActive(false);
    // The local pose is kept, so the panel takes its placement from its own parent again.
    GetNode()->SetParent(m_InitTransform, Keep::LocalPose);
}

void MPanelBase::Describe(Type<MPanelBase>& type) {
    type.Extends<PanelBase>()
        .Field<&MPanelBase::m_ShowPanelName>()
        .Field<&MPanelBase::m_OperationName>()
        .Field<&MPanelBase::m_ObjActiveTrue>()
        .Field<&MPanelBase::m_ObjActiveFalse>()
        .Field<&MPanelBase::m_OpenChatID>()
        .Field<&MPanelBase::isSaveChat>()
        .Field<&MPanelBase::isExitSave>()
        .Field<&MPanelBase::m_BgImage>()
        .Field<&MPanelBase::m_IsShowHandstand>()
        .Field<&MPanelBase::m_OverturnBase>()
        .Field<&MPanelBase::m_EnterSound>()
        .Field<&MPanelBase::m_CompleteMPanelBase>()
        .Operation("ShowChat", &MPanelBase::ShowChat)
        .Operation("ShowTopTipOnce", &MPanelBase::ShowTopTipOnce)
        .Operation("AddOperation", &MPanelBase::AddOperation);
}

MPanelBase* MPanelBase::Current() {
    // Null when the current panel is not a room or there is none, so callers must test the result.
    return dynamic_cast<MPanelBase*>(PanelMgr::Instance().GetCurrentPanel());
}

bool MPanelBase::IsTurningOffStage(const Node* turning) {
    // Whichever way it stands, it lies within the circle round its pivot, squashed as its parent is.
    const Rect own = turning->LocalRect();
    // The pivot is the local origin, so the farthest corner gives the radius. A rectangle from
    // (-100, -50) to (300, 50) has its farthest corners at (300, ±50), which gives about 304 and a
    // square about 608 wide.
    const float reach = std::max(
        {Length(own.min), Length(own.max), Length(Vec2{own.min.x, own.max.y}), Length(Vec2{own.max.x, own.min.y})});
    const Node* parent = turning->Parent();
    const Rect swept =
        parent->ToCanvas().Bounds(Rect::Around(parent->CanvasToLocal(turning->CanvasPosition()), Vec2(2 * reach)));
    // The square is larger than the circle inside it, so a node just past the edge may still count
    // as on stage.
    return !swept.Overlaps(Rect::Around({0, 0}, kStageSize));
}

bool MPanelBase::CanClick() {
    return Screen().IsCoverBlocking();
}
void MPanelBase::SetCanClick(bool value) {
    Screen().SetCoverBlocking(value);
}

void MPanelBase::Init() {
    PanelBase::Init();
    // Drops missing entries once, so that later uses of both lists meet only real nodes.
    for (auto* nodes : {&m_ObjActiveTrue, &m_ObjActiveFalse}) std::erase(*nodes, nullptr);
    if (Value() == "1") Complete();
}

void MPanelBase::Open() {
    PanelBase::Open();
    Screen().OpenHud();
    if (m_OverturnBase) m_OverturnBase->ResetHandstand(false);
    // Done before the entry dialogue starts, so the resume point already names this room while the
    // dialogue plays.
    if (isExitSave) SaveAsResumePoint();
    StartEntryChat(*this, m_OpenChatID, [this] { ChatEnd(); });
    m_CompleteMPanelBase.RunIfDue(*this);
}

void MPanelBase::SaveAsResumePoint() const {
    // Marks the room as visited: an `m_OperationName` of "Hall" sets the key "OpenHall".
    SaveDo("Open" + m_OperationName);
    const MissionBase* mission = MissionManager::Instance().m_MissionNow;
    // Without a current chapter the room counts as belonging to the first part. The general exit
    // name below is written in either case, and it is the one `MissionBase::Open` reads.
    if (!mission || mission->IsInP1Panel(Name())) {
        DataMgr::SetExitPanelP1Name(Name());
    } else {
        DataMgr::SetExitPanelP2Name(Name());
    }
    DataMgr::SetExitPanelName(Name());
}

void MPanelBase::Complete() {
    ActiveObject(m_ObjActiveTrue, true);
    ActiveObject(m_ObjActiveFalse, false);
    ShowTopIfAny(m_ShowPanelName);
}

void MPanelBase::ChatEnd() {
    // `Init` looks for this value to bring back the finished look.
    SetValue("1");
    Complete();
}

void MPanelBase::Negotiate(NegotiationPrize negotiation) const {
    // Shared, because the callbacks run after this method has returned and both need the same
    // prize.
    auto prize = std::make_shared<NegotiationPrize>(std::move(negotiation));
    Screen().StartNegotiation(
        prize->paragraph,
        [this, prize](const ChatEndItem& end) {
            // Any ending other than the winning one gives nothing.
            if (end.ChatId != prize->won) return;
            Action give = [prize] {
                if (prize->prize) prize->prize->OnPointerClickSave(true);
                Run(prize->afterPrize);
            };
            // The prize waits for the hand-over dialogue if that starts. With none named, or if it
            // does not start, the prize is given directly, so it is not lost.
            if (prize->handOver.empty() || !StartChat(prize->handOver, give, false)) give();
        },
        true);
}

void MPanelBase::ShowChat(const std::string& chatId) {
    Screen().StartChatReporting(chatId, {}, false);
}

void MPanelBase::ShowTopTipOnce(const std::string& textId) {
    if (IsDo(textId)) return;
    Delay(0.3f, [this, textId] { ShowTop(textId); });
    // Saved now and not when the text appears, so that a second call within the 0.3 seconds does
    // not show it twice.
    SaveDo(textId);
}

}  // namespace Hollowmere
