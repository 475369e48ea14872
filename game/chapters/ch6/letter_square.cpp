/*
 * Deals a letter puzzle and checks the entry. The set-up draws a column and a row for each slot,
 * shows them as two letters and keeps the index they give as the slot's answer. A slot's tap
 * selects it; a letter's tap fills the selected slot, moves the selection on and compares the
 * whole entry with the answer. Letters are handled as indices into m_Word.
 */
#include "game/chapters/ch6/letter_square.h"

#include <utility>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6PenthousePasswordLock);

void C6PenthousePasswordLock::Describe(Type<C6PenthousePasswordLock>& type) {
    using Lock = C6PenthousePasswordLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Texts>()
        .Field<&Lock::m_WordImage>()
        .Field<&Lock::m_TipsUp>()
        .Field<&Lock::m_TipsDown>()
        .Field<&Lock::m_ChooseImage>()
        .Field<&Lock::m_WordBg>()
        .Field<&Lock::m_Word>()
        .Field<&Lock::m_Key>()
        .Operation("ChooseWord", &Lock::ChooseWord);
}

void C6PenthousePasswordLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int slots = Count(m_Triggers);
    data.AtLeast(m_Triggers, 1).Length(m_Texts, slots).Length(m_TipsUp, slots).Length(m_TipsDown, slots);
    data.Length(m_WordImage, kSide * kSide).Set(m_ChooseImage).Set(m_WordBg);
    data.That(m_Word, Count(m_Word) == kSide * kSide, "must hold 25 letters");
    // The solved look writes the scene's answer in the slots.
    data.AtLeast(m_Key, slots);
}

void C6PenthousePasswordLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // The flag keeps a repeated set-up from drawing a second answer over the first, and it is set
    // even when the data is bad.
    if (std::exchange(m_IsDealt, true) || HasBadData()) return;
    const int slots = Count(m_Triggers);
    m_MyKey.assign(slots, 0);
    m_Key.assign(slots, 0);
    for (int k = 0; k < Count(m_WordImage); ++k) {
        if (Text* label = m_WordImage[k]->GetNode()->Find<Text>("Text")) label->SetText(Letter(k));
    }
    for (int slot = 0; slot < slots; ++slot) {
        const int column = Random::Range(0, kSide);
        const int row = Random::Range(0, kSide);
        m_TipsUp[slot]->SetText(Letter(column));
        m_TipsDown[slot]->SetText(Letter(row));
        // With column 2 and row 3 the tips show C and D from the default m_Word, and the key
        // becomes 2 + 5 x 3 = 17, the letter R.
        m_Key[slot] = column + kSide * row;
    }
}

void C6PenthousePasswordLock::OpenInit() {
    for (int slot = 0; slot < Count(m_Texts); ++slot) m_Texts[slot]->SetText(std::to_string(m_Key[slot]));
    LockBase::OpenInit();
}

void C6PenthousePasswordLock::CloseInit() {
    LockBase::CloseInit();
    for (int k = 0; k < Count(m_WordImage); ++k) {
        if (Button* button = m_WordImage[k]->Get<Button>()) button->onClick.Add([this, k] { ChooseWord(k); });
    }
}

// Needs a selected slot: both callers set m_ChooseIndex to a valid one first.
void C6PenthousePasswordLock::MoveFrame() const {
    m_ChooseImage->GetNode()->SetCanvasPosition(m_Triggers[m_ChooseIndex]->GetNode()->CanvasPosition());
}

void C6PenthousePasswordLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (index < 0 || index >= Count(m_Triggers)) return;
    // Only the first selection finds -1, so the panel fades in once.
    if (m_ChooseIndex < 0) {
        m_WordBg->GetNode()->SetActive(true);
        Tweens::Fade(m_ChooseImage, 1, kFadeSeconds);
        Tweens::Fade(m_WordBg, 1, kFadeSeconds);
    }
    m_ChooseIndex = index;
    MoveFrame();
}

void C6PenthousePasswordLock::ChooseWord(int letter) {
    // The base's handler is called directly because the override would take the letter's index for
    // a slot.
    LockBase::Btn_TriggerClick(letter);
    // A solved drawer's keys enter nothing more.
    if (!IsTouch() || m_ChooseIndex < 0 || letter < 0 || letter >= kSide * kSide) return;
    m_MyKey[m_ChooseIndex] = letter;
    m_Texts[m_ChooseIndex]->SetText(Letter(letter));
    // The last slot wraps to the first: with 4 slots, (3 + 1) % 4 = 0.
    m_ChooseIndex = (m_ChooseIndex + 1) % Count(m_Triggers);
    MoveFrame();
    if (m_MyKey == m_Key) LockOpen();
}

}  // namespace Hollowmere
