/*
 * Runs a keypad on which digits and letters are typed into a row and compared with a code. Each
 * press becomes an index into m_contentStr, stored in m_MyKey at m_KeyIndex and shown by
 * ShowTyped. m_IsBigSmall shifts the letter keys' indices, and ShowLabels and Btn_TriggerClick
 * must apply the same shift, or a key would type something other than it shows.
 */
#include "game/chapters/ch5/parcel_locker.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr int kDigits = 10;
constexpr char kLabel[] = "Text";

// Null when the key or its label is missing. Check reports that, and ShowLabels then relies on
// each key having one.
Text* LabelOf(const Image* key) {
    const Node* label = key ? key->GetNode()->Find(kLabel) : nullptr;
    return label ? label->Get<Text>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(C5TBODeliveryLockerPassWordLock);

void C5TBODeliveryLockerPassWordLock::Describe(Type<C5TBODeliveryLockerPassWordLock>& type) {
    using Lock = C5TBODeliveryLockerPassWordLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_contentStr>()
        .Field<&Lock::m_BigCount>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_text>()
        .Field<&Lock::m_mainText>()
        .Operation("OnClickDelete", &Lock::OnClickDelete)
        .Operation("OnClickTransform", &Lock::OnClickTransform);
}

void C5TBODeliveryLockerPassWordLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int keys = Count(m_Triggers);
    data.AtLeast(m_Triggers, kDigits).AtLeast(m_MyKey, 1).Length(m_Key, Count(m_MyKey)).AtLeast(m_text, Count(m_MyKey));
    // With 36 keys and m_BigCount 26 this asks for 62 labels; with the ten digits alone, ten are
    // enough.
    data.Positive(m_BigCount).AtLeast(m_contentStr, keys + (keys > kDigits ? m_BigCount : 0));
    for (const Image* key : m_Triggers) data.That(m_Triggers, LabelOf(key), "needs a child \"Text\" on every key");
    // Each place of the code must be a label that some key types: its own, or a letter's other case.
    for (const int label : m_Key) {
        const bool isOwn = label >= 0 && label < keys;
        // With 36 keys and m_BigCount 26 these are labels 36 to 61.
        const bool isOtherCase = label >= kDigits + m_BigCount && label < keys + m_BigCount;
        data.That(m_Key, isOwn || isOtherCase, "must be labels that the keys type");
    }
}

void C5TBODeliveryLockerPassWordLock::CloseInit() {
    LockBase::CloseInit();
    ShowLabels();
}

void C5TBODeliveryLockerPassWordLock::ShowLabels() const {
    for (int key = 0; key < Count(m_Triggers); ++key) {
        const bool isOther = key >= kDigits && m_IsBigSmall;
        LabelOf(m_Triggers[key])->SetText(m_contentStr[key + (isOther ? m_BigCount : 0)]);
    }
}

void C5TBODeliveryLockerPassWordLock::ShowTyped(int place, const std::string& label) const {
    WithMirror(m_text, m_mainText, place, [&](Text* text) { text->SetText(label); });
}

void C5TBODeliveryLockerPassWordLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || !InRange(m_Triggers, index) || !InRange(m_MyKey, m_KeyIndex)) return;
    // Key 26 types label 26, or 52 in the other case. A digit key types the same label in both.
    const int label = index + (index >= kDigits && m_IsBigSmall ? m_BigCount : 0);
    m_MyKey[m_KeyIndex] = label;
    ShowTyped(m_KeyIndex, m_contentStr[label]);
    if (m_KeyIndex < Count(m_MyKey) - 1) {
        ++m_KeyIndex;
        return;
    }
    // Reached only from the last place, so the code is never tried on a part-filled row.
    if (m_MyKey == m_Key) {
        m_IsSkip = false;
        return LockOpen();
    }
    // Skipped during the blinks, it keeps the row as typed.
    FlickerAction([this] {
        if (IsPlayable()) KeyClear();
    });
}

void C5TBODeliveryLockerPassWordLock::OnClickDelete() {
    // The solved code stays on the display.
    if (!IsPlayable()) return;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    // m_KeyIndex is the next place to fill, so the last label typed is one back: with three typed
    // it goes from 3 to 2 and empties place 2. At 0 it stays there.
    if (m_KeyIndex > 0) --m_KeyIndex;
    // 0 is also the first key's label, so m_MyKey alone cannot tell an empty place from a typed
    // one; m_KeyIndex does.
    m_MyKey[m_KeyIndex] = 0;
    ShowTyped(m_KeyIndex, "");
}

void C5TBODeliveryLockerPassWordLock::OnClickTransform() {
    if (!IsPlayable()) return;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    m_IsBigSmall = !m_IsBigSmall;
    ShowLabels();
}

// The case chosen with OnClickTransform is kept. The texts are emptied in full, as m_text may be
// longer than the code.
void C5TBODeliveryLockerPassWordLock::KeyClear() {
    m_KeyIndex = 0;
    std::ranges::fill(m_MyKey, 0);
    for (auto* texts : {&m_text, &m_mainText}) {
        for (Text* text : *texts) {
            if (text) text->SetText("");
        }
    }
}

}  // namespace Hollowmere
