#include "game/framework/lock_components.h"

#include "engine/scene/type.h"
#include "game/data/content/skip_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/lock_base.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/hud/window_common.h"

namespace Hollowmere {
namespace {

/// The UI root and the HUD each have a skip and a reset button, under the same names.
template <class Use>
void WithButtons(bool onRoot, Use use) {
    if (onRoot) {
        if (UIRoot::Exists()) use(UIRoot::Instance());
    } else if (Window_Common* hud = Window_Common::FindWindow()) {
        use(*hud);
    }
}

}  // namespace

REGISTER_COMPONENT(ComponentSkip);
REGISTER_COMPONENT(ComponentReset);
REGISTER_COMPONENT(ComponentGamesPlayed);
REGISTER_COMPONENT(ComponentLockChat);

void LockComponent::Describe(Type<LockComponent>& type) {
    type.Field<&LockComponent::m_Lock>();
}

void LockComponent::Check(DataCheck& check) const {
    check.Require(m_Lock || GetNode()->GetInParents<LockBase>(), "m_Lock names no lock");
}

void LockComponent::OnLoaded() {
    if (!m_Lock) m_Lock = GetNode()->GetInParents<LockBase>();
    if (!m_Lock) SetEnabled(false);
}

void LockOffer::Describe(Type<LockOffer>& type) {
    type.Extends<LockComponent>().Field<&LockOffer::m_NeedPreOperation>();
}

bool LockOffer::IsReady() const {
    return IsKeyListDone(m_NeedPreOperation);
}

void LockOffer::OnEnable() {
    m_IsWaiting = m_Lock != nullptr;
    OnUpdate();
}

void LockOffer::OnUpdate() {
    if (!m_IsWaiting || !IsReady()) return;
    m_IsWaiting = false;
    if (m_Lock->Value()) {
        SetEnabled(false);
    } else {
        Offer();
    }
}

void ComponentSkip::Describe(Type<ComponentSkip>& type) {
    type.Extends<LockOffer>().Field<&ComponentSkip::isPop>().Operation("ShowSkip", &ComponentSkip::ShowSkip);
}

// A skip that the lock would refuse must not be sold.
bool ComponentSkip::IsReady() const {
    return LockOffer::IsReady() && (m_Lock->CanOpen() || m_Lock->Value());
}

void ComponentSkip::Offer() {
    m_Num = SkipManager::Instance().GetSkipInfoByNameForGold(m_Lock->m_OpreationName);
    const Action skip = Guard([this] {
        m_Lock->SetIsSkip(true);
        m_Lock->LockOpen();
        OnDisable();
    });
    WithButtons(isPop, [&](auto& owner) { owner.ShowSkipBtn(m_Num, skip); });
}

void ComponentSkip::OnDisable() {
    WithButtons(isPop, [](auto& owner) { owner.HideSkipBtn(); });
}

void ComponentReset::Describe(Type<ComponentReset>& type) {
    type.Extends<LockOffer>().Field<&ComponentReset::isPop>();
}

void ComponentReset::Offer() {
    const Action reset = Guard([this] {
        if (m_Lock->IsPlayable()) m_Lock->LockReset();
    });
    WithButtons(isPop, [&](auto& owner) { owner.ShowResetBtn(reset); });
}

void ComponentReset::OnDisable() {
    WithButtons(isPop, [](auto& owner) { owner.HideReset(); });
}

void ComponentGamesPlayed::Describe(Type<ComponentGamesPlayed>& type) {
    type.Extends<LockOffer>().Field<&ComponentGamesPlayed::m_infoStr>();
}

void ComponentGamesPlayed::Offer() {
    Window_Common* hud = Window_Common::FindWindow();
    if (hud && !m_infoStr.empty()) hud->ShowGamesArePlayed(m_infoStr);
}

void ComponentGamesPlayed::OnDisable() {
    if (Window_Common* hud = Window_Common::FindWindow()) hud->HideGamesArePlayed();
}

void ComponentLockChat::Describe(Type<ComponentLockChat>& type) {
    type.Extends<LockComponent>().Field<&ComponentLockChat::m_ParagraphId>();
}

void ComponentLockChat::OnEnable() {
    if (m_Lock->m_LockOpend || m_Lock->Value()) SetEnabled(false);
}

void ComponentLockChat::OnUpdate() {
    if (!m_Lock->m_LockOpend) return;
    Window_Chat::StartChat(m_ParagraphId);
    SetEnabled(false);
}

}  // namespace Hollowmere
