/*
 * Draws a random order of three 0s and three 1s as a lock's code, takes presses against it and
 * plays it back on two lights. Init puts the order in m_keyInt and appends it to m_Key; presses
 * gather in m_MyKey until they end in m_Key. The panel reads m_keyInt straight from the lock, so
 * it has a code to show only after the lock's Init has drawn one.
 */
#include "game/chapters/ch8/traffic_lights.h"

#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
REGISTER_COMPONENT(C8TrafficLightLock);
REGISTER_COMPONENT(C8HHomePanel);

void C8TrafficLightLock::Describe(Type<C8TrafficLightLock>& type) {
    using Lock = C8TrafficLightLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_EntryImage>()
        .Field<&Lock::m_EntrySprites>()
        .Operation("Btn_StartClick", &Lock::Btn_StartClick);
}

void C8TrafficLightLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Triggers, 2);
    // The lamp window is optional: without images the sprites are not asked for, and ShowEntry
    // draws nothing.
    if (!m_EntryImage.empty()) data.Length(m_EntryImage, kDigits).Length(m_EntrySprites, 2);
}

void C8TrafficLightLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // A second Init must not draw again, as it would append six more digits to m_Key.
    if (HasBadData() || !m_keyInt.empty()) return;
    m_keyInt.assign(kDigitSet.begin(), kDigitSet.end());
    Random::Shuffle(m_keyInt);
    for (const int digit : m_keyInt) m_Key += static_cast<char>('0' + digit);
}

void C8TrafficLightLock::Open() {
    m_MyKey.clear();
    LockBase::Open();
    ShowEntry();
}

void C8TrafficLightLock::Btn_TriggerClick(int digit) {
    if (!IsPlayable()) return;
    SaveDo(m_OpreationName + "Button");
    LockBase::Btn_TriggerClick(digit);
    m_MyKey += static_cast<char>('0' + digit);
    ShowEntry();
    // Only the end counts: with the code 011010, the presses 1011010 open the lock at the seventh.
    if (m_MyKey.ends_with(m_Key)) LockOpen();
}

void C8TrafficLightLock::Btn_StartClick() {
    if (!IsPlayable()) return;
    // The entry that is the code has opened the lock at its last press, unless the chapter would not let it open yet;
    // then the confirm asks again. The framework closes a lock that closes on completion once its look is in place.
    if (m_MyKey == m_Key) return LockOpen();
    m_MyKey.clear();
    ShowEntry();
}

void C8TrafficLightLock::LockOpen() {
    LockBase::LockOpen();
    // Comes after the base call, to read the lock's state as that call leaves it.
    ShowEntry();
}

void C8TrafficLightLock::ShowEntry() {
    if (m_EntryImage.empty() || HasBadData()) return;
    const std::string_view entry = Value() || m_LockOpend ? m_Key : m_MyKey;
    // Keeps the last six: eight presses start at 8 - 6 = 2, while four start at 0 and leave lamps
    // 4 and 5 hidden.
    const std::string_view shown = entry.substr(entry.size() - std::min<size_t>(entry.size(), kDigits));
    for (int lamp = 0; lamp < Count(m_EntryImage); ++lamp) {
        Image* image = m_EntryImage[lamp];
        if (lamp >= Count(shown)) {
            Extension::InVisiable(image);
            continue;
        }
        image->SetSprite(m_EntrySprites[shown[lamp] == '1']);
        Extension::Visiable(image);
    }
}

void C8HHomePanel::Describe(Type<C8HHomePanel>& type) {
    using Panel = C8HHomePanel;
    type.Extends<MPanelBase>().Field<&Panel::m_TrafficLight>().Field<&Panel::m_Lock>().Operation("ShowLight",
                                                                                                 &Panel::ShowLight);
}

void C8HHomePanel::Check(DataCheck& check) const {
    MPanelBase::Check(check);
    FieldCheck(check, *this).Length(m_TrafficLight, 2).Set(m_Lock);
}

void C8HHomePanel::ShowLight() {
    if (HasBadData() || IsShowingLight()) return;
    Screen().PlayButtonEffect();
    SetCanTouch(false);
    m_LightSeq = Sequence::Create(this).AppendInterval(kLeadIn);
    // Each digit takes 0.5 + 0.5 + 0.5 seconds, so six digits after the lead-in of 1 take 10 in
    // all. A light fades out before the next digit, which lets two equal digits in a row show as
    // two flashes.
    for (const int digit : m_Lock->m_keyInt) {
        Image* light = m_TrafficLight[digit];
        m_LightSeq.AppendCallback([this] { PlayEffect(kLightSound); })
            .Append(Tweens::Fade(light, 1, kFadeSeconds))
            .AppendInterval(kHoldSeconds)
            .AppendCallback([this] { PlayEffect(kLightSound); })
            .Append(Tweens::Fade(light, 0, kFadeSeconds));
    }
    // The flag is saved and touch given back only once the last light is out.
    m_LightSeq.AppendCallback([this] {
        SaveDo(kShownKey);
        SetCanTouch(true);
    });
}

}  // namespace Hollowmere
