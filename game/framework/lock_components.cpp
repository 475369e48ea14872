/*
 * Attaches extras to a lock: the offer of a skip, a reset or an explanation, and a dialogue for
 * when it opens. `LockComponent` finds the lock. `LockOffer` waits until `IsReady`, then either
 * makes its offer, once per enabling, or switches itself off if the lock is solved. The kinds of
 * offer supply `Offer` and take it back in `OnDisable`.
 */
#include "game/framework/lock_components.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "game/data/content/skip_manager.h"
#include "game/framework/lock_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {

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
    // `ComponentLockChat` reads `m_Lock` without a test, so a component that found no lock must
    // not stay enabled.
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
    // An offer that is ready already appears now instead of at the next update.
    OnUpdate();
}

double LockOffer::SecondsUntilDue() const {
    // What it waits for is done in a frame of logic, after which this is asked again.
    return Time::DueWhile(m_IsWaiting && IsReady());
}

void LockOffer::OnUpdate() {
    // `m_IsWaiting` has to be tested first: it is false when there is no lock, and
    // `ComponentSkip::IsReady` reads the lock.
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
    // `CanOpen` is false once the lock is solved, so `Value` is asked as well; without it the
    // component would go on waiting and `OnUpdate` would not switch it off.
    return LockOffer::IsReady() && (m_Lock->CanOpen() || m_Lock->Value());
}

void ComponentSkip::Offer() {
    m_Num = SkipManager::Instance().GetSkipInfoByNameForGold(m_Lock->m_OpreationName);
    const Action skip = Guard([this] {
        // Comes before the opening, so that `m_IsSkip` is already set while `LockOpen` and its
        // events run.
        m_Lock->SetIsSkip(true);
        m_Lock->LockOpen();
        OnDisable();
    });
    Stage::Current().ShowSkip(isPop, m_Num, skip);
}

void ComponentSkip::OnDisable() {
    Stage::Current().HideSkip(isPop);
}

void ComponentReset::Describe(Type<ComponentReset>& type) {
    type.Extends<LockOffer>().Field<&ComponentReset::isPop>();
}

void ComponentReset::Offer() {
    const Action reset = Guard([this] {
        // Asked at the press, since the lock may have been solved after the offer was made.
        if (m_Lock->IsPlayable()) m_Lock->LockReset();
    });
    Stage::Current().ShowReset(isPop, reset);
}

void ComponentReset::OnDisable() {
    Stage::Current().HideReset(isPop);
}

void ComponentGamesPlayed::Describe(Type<ComponentGamesPlayed>& type) {
    type.Extends<LockOffer>().Field<&ComponentGamesPlayed::m_infoStr>();
}

void ComponentGamesPlayed::Offer() {
    if (!m_infoStr.empty()) Stage::Current().ShowHowToPlay(m_infoStr);
}

void ComponentGamesPlayed::OnDisable() {
    Stage::Current().HideHowToPlay();
}

void ComponentLockChat::Describe(Type<ComponentLockChat>& type) {
    type.Extends<LockComponent>().Field<&ComponentLockChat::m_ParagraphId>();
}

void ComponentLockChat::OnEnable() {
    // Only an opening that happens while this is enabled gets the dialogue. The save is asked too,
    // because `m_LockOpend` stays false on a lock solved earlier until its `Init` has run.
    if (m_Lock->m_LockOpend || m_Lock->Value()) SetEnabled(false);
}

double ComponentLockChat::SecondsUntilDue() const {
    return Time::DueWhile(m_Lock->m_LockOpend);
}

void ComponentLockChat::OnUpdate() {
    if (!m_Lock->m_LockOpend) return;
    Stage::Current().StartChatReporting(m_ParagraphId, {}, true);
    // `m_LockOpend` stays true, so without this each further update would start the dialogue
    // again.
    SetEnabled(false);
}

}  // namespace Hollowmere
