/*
 * Steps each switch through a shared list of sprites and opens the lock when all the states equal
 * the key. m_MyKey holds the current states, and Show() copies a state to as many as three images
 * of the switch. A tap changes the state before drawing it and comparing, while a reset goes back
 * to the states noted in CloseInit().
 */
#include "game/chapters/ch6/symbol_switch.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kText[] = "Text";
constexpr float kTextSeconds = 1;

}  // namespace

REGISTER_COMPONENT(C6SFSwitchLock);

void C6SFSwitchLock::Describe(Type<C6SFSwitchLock>& type) {
    using Lock = C6SFSwitchLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_spriteTrigger>()
        .Field<&Lock::m_mainTrigger>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MyKey>();
}

void C6SFSwitchLock::Check(DataCheck& check) const {
    const int switches = Count(m_Key);
    FieldCheck data(check, *this);
    data.AtLeast(m_Key, 1).AtLeast(m_Sprites, 2).Length(m_MyKey, switches).Length(m_spriteTrigger, switches);
    data.That(m_Triggers, Count(m_Triggers) <= switches, "has more switches than m_Key")
        .That(m_mainTrigger, Count(m_mainTrigger) <= switches, "has more switches than m_Key");
    // The tests below compare states with the number of sprites, so they run only once the lengths
    // are right.
    if (!data) return;
    data.Below(m_Key, Count(m_Sprites)).Below(m_MyKey, Count(m_Sprites)).Unsolved(m_Key, m_MyKey);
}

void C6SFSwitchLock::Show(int index, int state, bool withTap) {
    const SpriteRef& sprite = m_Sprites[state];
    // The tap image and the main image may be missing for the later switches, so both are tested
    // for range. m_spriteTrigger has one for every switch, as Check() demands.
    if (withTap && InRange(m_Triggers, index)) m_Triggers[index]->SetSprite(sprite);
    m_spriteTrigger[index]->SetSprite(sprite);
    if (InRange(m_mainTrigger, index)) m_mainTrigger[index]->SetSprite(sprite);
}

void C6SFSwitchLock::FadeText(int index, bool visible) const {
    if (auto* text = m_spriteTrigger[index]->GetNode()->Find<Text>(kText))
        Tweens::Fade(text, visible ? 1 : 0, kTextSeconds);
}

void C6SFSwitchLock::CloseInit() {
    // Noted before any tap can alter m_MyKey, as this is the only record of the start.
    m_initKey = m_MyKey;
    LockBase::CloseInit();
}

void C6SFSwitchLock::OpenInit() {
    for (int index = 0; index < Count(m_Key); ++index) Show(index, m_Key[index], true);
    LockBase::OpenInit();
}

void C6SFSwitchLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    LockBase::Btn_TriggerClick(index);
    // With three sprites, state 2 goes to (2 + 1) % 3 = 0, which also fades the text out.
    m_MyKey[index] = (m_MyKey[index] + 1) % Count(m_Sprites);
    Show(index, m_MyKey[index], true);
    FadeText(index, m_MyKey[index] != 0);
    if (m_MyKey == m_Key) LockOpen();
}

void C6SFSwitchLock::LockOpen() {
    if (!CanOpen()) return;
    LockBase::LockOpen();
    // A skip can come with switches in any state, so the images are drawn from m_Key, not m_MyKey.
    // The tap images are left as they are.
    for (int index = 0; index < Count(m_Key); ++index) Show(index, m_Key[index], false);
}

void C6SFSwitchLock::LockReset() {
    if (!IsPlayable()) return;
    m_MyKey = m_initKey;
    for (int index = 0; index < Count(m_Key); ++index) {
        Show(index, m_MyKey[index], true);
        FadeText(index, false);
    }
}

}  // namespace Hollowmere
