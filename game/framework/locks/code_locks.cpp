/*
 * Runs locks that open when the right code is entered key by key. A tapped button reaches a
 * Btn_TriggerClick, which hands its key to Enter; Enter appends it to m_CorrectKeys, shows it, and
 * then opens the lock or, once the entry is full, calls Reject. Subclasses decide how the entry is
 * shown and what a wrong one leads to. Displays are drawn from m_CorrectKeys, so it has to change
 * before ShowEntry or ShowNewKey is called.
 */
#include "game/framework/locks/code_locks.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kWarningBlinkSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(LockTextPassWordBase);
REGISTER_COMPONENT(LockSpritePassWordBase);
REGISTER_COMPONENT(PasswordTextLock);
REGISTER_COMPONENT(LockEnglishWordBase);

void CodeLock::Describe(Type<CodeLock>& type) {
    type.Extends<LockBase>()
        .Field<&CodeLock::m_Key>()
        .Field<&CodeLock::m_MaxKey>()
        .Operation("Btn_Delete", &CodeLock::Btn_Delete)
        .Operation("Btn_Clear", &CodeLock::Btn_Clear);
}

void CodeLock::Enter(std::string_view key) {
    // Lengths are counted in characters. With the code "12" and a limit of 4, entering 1 and 2
    // opens the lock at once, while 3, 1, 2 is turned down only after a fourth key.
    if (CharCount(m_CorrectKeys) >= m_MaxKey) return;
    m_CorrectKeys += key;
    // Shown before the comparison, so the last key is seen whether the lock opens or rejects.
    ShowNewKey();
    if (ToLower(m_CorrectKeys) == ToLower(m_Key)) return LockOpen();
    if (CharCount(m_CorrectKeys) >= m_MaxKey) Reject();
}

bool CodeLock::MayEdit() const {
    // The sound asks for IsPlayable and the edit for IsTouch, so a tap can be heard without
    // changing anything.
    if (IsPlayable() && !m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    return IsTouch();
}

void CodeLock::Btn_Delete() {
    // MayEdit comes first because it also plays the tap sound, which an empty entry should not
    // silence.
    if (!MayEdit() || m_CorrectKeys.empty()) return;
    m_CorrectKeys = CharRange(m_CorrectKeys, 0, CharCount(m_CorrectKeys) - 1);
    ShowEntry();
}

void CodeLock::Btn_Clear() {
    if (MayEdit()) ClearEntry();
}

// Unlike Btn_Clear, asks no permission and makes no sound, so Reject can use it while touch is
// switched off.
void CodeLock::ClearEntry() {
    m_CorrectKeys.clear();
    ShowEntry();
}

void LockTextPassWordBase::Describe(Type<LockTextPassWordBase>& type) {
    type.Extends<CodeLock>().Field<&LockTextPassWordBase::m_CorrentText>().Field<&LockTextPassWordBase::m_IsFlicker>();
}

void LockTextPassWordBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_CorrentText)
        .Digits(m_Key, Count(m_Triggers))
        .That(m_Key, Count(m_Key) <= m_MaxKey, "is longer than m_MaxKey");
}

void LockTextPassWordBase::OpenInit() {
    m_CorrectKeys = m_Key;
    CodeLock::OpenInit();
}

void LockTextPassWordBase::Btn_TriggerClick(int index) {
    CodeLock::Btn_TriggerClick(index);
    Enter(std::to_string(index));
}

void LockTextPassWordBase::ShowEntry() {
    m_CorrentText->SetText(m_CorrectKeys);
}

void LockTextPassWordBase::Reject() {
    // Without m_IsFlicker the wrong entry stays, and Enter ignores further keys until the player
    // deletes or clears.
    if (m_IsFlicker) FlickerAction([this] { ClearEntry(); });
}

void LockTextPassWordBase::SetLightActive(bool isActive) {
    m_CorrentText->SetActive(isActive);
}

void LockSpritePassWordBase::Describe(Type<LockSpritePassWordBase>& type) {
    using Lock = LockSpritePassWordBase;
    type.Extends<CodeLock>()
        .Field<&Lock::m_ShowKeyImage>()
        .Field<&Lock::m_Sprite>()
        .Field<&Lock::m_IsFlicker>()
        .Field<&Lock::m_FlickerImage>()
        .Field<&Lock::m_FailChatId>()
        .Operation("SetTextActive", &Lock::SetTextActive);
}

void LockSpritePassWordBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Digits(m_Key, Count(m_Triggers))
        .That(m_Key, Count(m_Key) == m_MaxKey, "must have m_MaxKey digits")
        .That(m_Triggers, Count(m_Triggers) <= 10, "has more entries than there are digits")
        .Length(m_ShowKeyImage, m_MaxKey)
        .Length(m_Sprite, Count(m_Triggers))
        .That(m_FlickerImage, !m_IsFlicker || m_FlickerImage, "is not set");
}

Image* LockSpritePassWordBase::FillSlot(int slot) const {
    // The slot numbers both the picture and the character of the entry, so the entry must already
    // reach that far. A '7' there picks m_Sprite[7].
    m_ShowKeyImage[slot]->SetSprite(m_Sprite[m_CorrectKeys[slot] - '0']);
    return m_ShowKeyImage[slot];
}

void LockSpritePassWordBase::OpenInit() {
    // Has to come before the loop, since FillSlot reads the entry and not the code.
    m_CorrectKeys = m_Key;
    for (int slot = 0; slot < m_MaxKey; ++slot) Extension::Visiable(FillSlot(slot));
    CodeLock::OpenInit();
}

void LockSpritePassWordBase::Btn_TriggerClick(int index) {
    CodeLock::Btn_TriggerClick(index);
    // A trigger without a picture of its own enters nothing, as FillSlot would look it up past the
    // end of m_Sprite.
    if (InRange(m_Sprite, index)) Enter(std::to_string(index));
}

void LockSpritePassWordBase::ShowNewKey() {
    // Enter has just added the key, so it sits in the last filled slot; the earlier pictures are
    // left alone.
    Extension::Show(FillSlot(Count(m_CorrectKeys) - 1));
}

void LockSpritePassWordBase::ShowEntry() {
    // Only hides what lies beyond the entry: with two of four keys left, slots 2 and 3 go. That is
    // enough because it runs after the entry has become shorter.
    for (int slot = Count(m_CorrectKeys); slot < m_MaxKey; ++slot) {
        StopPiece(m_ShowKeyImage[slot]);  // it may still be fading in
        Extension::InVisiable(m_ShowKeyImage[slot]);
    }
}

void LockSpritePassWordBase::SetTextActive(bool isActive) const {
    if (m_FlickerImage) m_FlickerImage->SetActive(isActive);
}

void LockSpritePassWordBase::Reject() {
    if (!m_IsFlicker) return;
    if (!m_FailFlickerSoundName.empty()) PlayEffect(m_FailFlickerSoundName);
    // Touch stays off until the last step below, which empties the entry first, so the next key
    // starts a new one.
    SetCanTouch(false);
    SetTextActive(true);
    // The warning is on at 0 s, off at 0.2 s and on again at 0.4 s; the entry is cleared at 0.6 s.
    Delay(kWarningBlinkSeconds, [this] { SetTextActive(false); });
    Delay(2 * kWarningBlinkSeconds, [this] { SetTextActive(true); });
    Delay(3 * kWarningBlinkSeconds, [this] {
        ClearEntry();
        if (!m_FailChatId.empty()) ShowChatNoSave(m_FailChatId);
        SetCanTouch(true);
    });
}

void PasswordTextLock::Describe(Type<PasswordTextLock>& type) {
    using Lock = PasswordTextLock;
    type.Extends<CodeLock>()
        .Field<&Lock::m_ContentText>()
        .Field("m_maxKey", &Lock::m_MaxKey)
        .Operation("Btn_TriggerClick", Overload<const std::string&>(&Lock::Btn_TriggerClick));
}

void PasswordTextLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_ContentText)
        .That(m_Key, !m_Key.empty(), "is empty")
        .That(m_Key, CharCount(m_Key) <= m_MaxKey, "is longer than m_maxKey");
}

void PasswordTextLock::OpenInit() {
    m_CorrectKeys = m_Key;
    ShowEntry();
    CodeLock::OpenInit();
}

void PasswordTextLock::Btn_TriggerClick(const std::string& key) {
    if (IsPlayable() && !m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    if (IsTouch()) Enter(key);
}

void PasswordTextLock::ShowEntry() {
    m_ContentText->SetText(m_CorrectKeys);
}

void LockEnglishWordBase::Describe(Type<LockEnglishWordBase>& type) {
    type.Extends<PasswordTextLock>()
        .Field<&LockEnglishWordBase::m_TipsImage>()
        .Field<&LockEnglishWordBase::m_MainTipsImage>()
        .Field<&LockEnglishWordBase::m_TipsSprite>();
}

void LockEnglishWordBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_ContentText)
        .That(m_Key, m_Key.empty(), "is drawn at random and cannot be set")
        .Positive(m_MaxKey)
        .Below(m_MaxKey, Count(kLetters) + 1)
        .Length(m_TipsImage, m_MaxKey)
        .That(m_MainTipsImage, m_MainTipsImage.empty() || Count(m_MainTipsImage) == m_MaxKey, "needs one per letter")
        .Length(m_TipsSprite, Count(kLetters));
}

void LockEnglishWordBase::Init(const Strings& itemName) {
    // DrawWord indexes the tiles and sprites unchecked, so it must not run on bad data. A word
    // already in m_Key is kept if Init runs again.
    if (!HasBadData() && m_Key.empty()) DrawWord();
    PasswordTextLock::Init(itemName);
}

void LockEnglishWordBase::DrawWord() {
    m_Key = kLetters;
    Random::Shuffle(m_Key);
    // Shuffling all the letters and keeping the first few gives a word in which no letter occurs
    // twice.
    m_Key.resize(m_TipsImage.size());
    for (int i = 0; i < Count(m_Key); ++i) {
        // Looks up the letter's place in kLetters, not in the word: 'r' is at 2 and so takes
        // m_TipsSprite[2].
        const SpriteRef& letter = m_TipsSprite[IndexOf(kLetters, m_Key[i])];
        WithMirror(m_TipsImage, m_MainTipsImage, i, [&](Image* tile) { tile->SetSprite(letter); });
    }
}

void LockEnglishWordBase::Btn_TriggerClick(const std::string& key) {
    // Counted before the key is entered, so the tap that opens the lock is included, and so is one
    // that IsTouch then turns away.
    if (IsPlayable()) ++m_TouchNumber.m_TouchCount;
    PasswordTextLock::Btn_TriggerClick(key);
}

// The wrong word stays on show until the next letter.
void LockEnglishWordBase::Reject() {
    // ClearEntry would blank the text at once; emptying only the string leaves the word on show.
    m_CorrectKeys.clear();
    if (!m_FailFlickerSoundName.empty()) PlayEffect(m_FailFlickerSoundName);
}

}  // namespace Hollowmere
