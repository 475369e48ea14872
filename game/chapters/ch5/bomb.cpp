/*
 * Draws a code of distinct symbols and checks the player's slots against it at each confirm, until
 * they match or the tries run out. The code in m_Key and the slots in m_MyKey are both indices
 * into m_Sprites, and Show puts a symbol on a slot and its mirror together. Taps change only the
 * slots; the counts wait for a confirm, so turning a symbol gives nothing away. InitSprite
 * restores slots and tries but never the code, which RandomKey alone changes.
 */
#include "game/chapters/ch5/bomb.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "game/chapters/ch5/office.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kTriesText[] = "5_654";

}  // namespace

REGISTER_COMPONENT(M5OBombLock);

void M5OBombLock::Describe(Type<M5OBombLock>& type) {
    using Lock = M5OBombLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_SpriteImage>()
        .Field<&Lock::m_MainSpriteImage>()
        .Field<&Lock::m_NumberText>()
        .Field<&Lock::m_MainNumberText>()
        .Field<&Lock::m_SurplusText>()
        .Field<&Lock::m_InitSurplusNumber>()
        .Field<&Lock::m_Panel>()
        .Operation("OnClickConfirm", &Lock::OnClickConfirm);
}

void M5OBombLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The code takes a different symbol for each slot, so there must be at least as many sprites
    // as slots.
    data.AtLeast(m_SpriteImage, 1)
        .AtLeast(m_MainSpriteImage, 0)
        .AtLeast(m_Sprites, Count(m_SpriteImage))
        .Length(m_Triggers, Count(m_SpriteImage))
        .Length(m_NumberText, 2)
        .AtLeast(m_MainNumberText, 0)
        .Set(m_SurplusText)
        .Positive(m_InitSurplusNumber)
        .Set(m_Panel);
    data.That(m_MainSpriteImage, Count(m_MainSpriteImage) <= Count(m_SpriteImage), "has more slots than the lock");
    data.That(m_MainNumberText, m_MainNumberText.empty() || Count(m_MainNumberText) == 2,
              "needs no texts or exactly two");
}

void M5OBombLock::Init(const Strings& itemName) {
    // With fewer sprites than slots RandomKey would copy past the end of its list, so bad data
    // draws no code. The draw comes before the base set-up because OpenInit shows the code.
    if (!HasBadData()) RandomKey();
    LockBase::Init(itemName);
}

void M5OBombLock::RandomKey() {
    std::vector<int> symbols(m_Sprites.size());
    std::iota(symbols.begin(), symbols.end(), 0);
    Random::Shuffle(symbols);
    // The front of a shuffled list cannot repeat a symbol: {4, 0, 5, 1, 3, 2} with three slots
    // gives the code {4, 0, 5}.
    m_Key.assign(symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(m_SpriteImage.size()));
    InitSprite();
    // Comes last, as the counts compare the new code with the cleared slots.
    UpdateText();
}

void M5OBombLock::InitSprite() {
    m_MyKey.assign(m_SpriteImage.size(), 0);
    for (int slot = 0; slot < Count(m_MyKey); ++slot) Show(slot, 0);
    m_SurplusNumber = m_InitSurplusNumber;
}

void M5OBombLock::Show(int slot, int symbol) const {
    WithMirror(m_SpriteImage, m_MainSpriteImage, slot, [&](Image* image) { image->SetSprite(m_Sprites[symbol]); });
}

void M5OBombLock::CloseInit() {
    LockBase::CloseInit();
    InitSprite();
    UpdateText();
}

void M5OBombLock::OpenInit() {
    // Only the pictures take the code; m_MyKey keeps its own values.
    for (int slot = 0; slot < Count(m_Key); ++slot) Show(slot, m_Key[slot]);
    LockBase::OpenInit();
}

void M5OBombLock::Btn_TriggerClick(int slot) {
    LockBase::Btn_TriggerClick(slot);
    if (!InRange(m_MyKey, slot)) return;
    // Wraps after the last symbol: with 8 sprites, 7 goes back to 0.
    m_MyKey[slot] = (m_MyKey[slot] + 1) % Count(m_Sprites);
    Show(slot, m_MyKey[slot]);
}

void M5OBombLock::OnClickConfirm() {
    if (!IsPlayable()) return;
    // The try is spent before the comparison, yet a right code on the last try still opens the
    // lock, since the match is tested before the tries left.
    --m_SurplusNumber;
    UpdateText();
    if (m_MyKey == m_Key) return LockOpen();
    if (m_SurplusNumber > 0) return;
    // The slots and tries are restored before the panel ends the game, and the code stays the
    // same.
    LockReset();
    m_Panel->GameOver();
}

int M5OBombLock::GetBCount() const {
    int right = 0;
    for (int slot = 0; slot < Count(m_MyKey) && slot < Count(m_Key); ++slot) right += m_MyKey[slot] == m_Key[slot];
    return right;
}

int M5OBombLock::GetCCount() const {
    return Count(m_MyKey) - GetBCount();
}

void M5OBombLock::UpdateText() const {
    const std::string right = std::to_string(GetBCount()), wrong = std::to_string(GetCCount());
    for (const std::vector<Text*>* texts : {&m_NumberText, &m_MainNumberText}) {
        // The mirrored texts are optional, and an empty list is passed over.
        if (texts->size() < 2) continue;
        (*texts)[0]->SetText(right);
        (*texts)[1]->SetText(wrong);
    }
    m_SurplusText->SetText(ReplaceAll(Extension::ToLanguage(kTriesText), "[num]", std::to_string(m_SurplusNumber)));
}

void M5OBombLock::LockReset() {
    LockBase::LockReset();
    InitSprite();
    UpdateText();
}

}  // namespace Hollowmere
