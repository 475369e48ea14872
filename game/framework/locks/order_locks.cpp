/*
 * Collects the taps on a lock's triggers in `m_MyKey` and compares them with `m_Key`, calling
 * `LockOpen` once they match. The four locks differ in when they judge: at full length, as soon as
 * the key turns up among the taps, at the first wrong tap, or at full length with the picks shown
 * meanwhile. Their click handlers run the one of `LockBase` first and then add the tap. The two
 * locks with sprites also paint the room's copies through `WithMirror`, and their `OpenInit` and
 * `CloseInit` set up the solved and unsolved looks.
 */
#include "game/framework/locks/order_locks.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr float kBlinkSeconds = 0.1f;
// An even number, so that the yoyo ends on the colour it began with.
constexpr int kBlinkPasses = 4;

}  // namespace

REGISTER_COMPONENT(LockClickBase);
REGISTER_COMPONENT(LockSequenceBase);
REGISTER_COMPONENT(LockRandomSpriteBase);
REGISTER_COMPONENT(LockSequeseSpriteBase);

void LockClickBase::Describe(Type<LockClickBase>& type) {
    type.Extends<LockBase>().Field<&LockClickBase::m_Key>();
}

void LockClickBase::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Triggers, 1).Digits(m_Key, Count(m_Triggers));
}

void LockClickBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // The length counts taps as long as an index is one digit. With the key "201", taps 2 and 0
    // give "20" and wait; the third tap is judged.
    m_MyKey += std::to_string(index);
    if (m_MyKey.size() < m_Key.size()) return;
    if (m_MyKey == m_Key) return LockOpen();
    // Forgotten before the blink, so the next attempt starts from nothing.
    m_MyKey.clear();
    for (Image* trigger : m_Triggers) {
        trigger->SetTakesTouches(false);
        // Triggers take no touches while they blink. Whether they take them again is asked when
        // the blink ends, as the lock may have stopped being playable by then.
        Tweens::Recolor(trigger, kBlack, kBlinkSeconds)
            .SetLoops(kBlinkPasses, LoopType::Yoyo)
            .OnComplete([this, trigger] { trigger->SetTakesTouches(IsPlayable()); });
    }
}

void LockSequenceBase::Describe(Type<LockSequenceBase>& type) {
    type.Extends<LockBase>().Field<&LockSequenceBase::m_Key>().Operation("Btn_StartClick",
                                                                         &LockSequenceBase::Btn_StartClick);
}

void LockSequenceBase::Check(DataCheck& check) const {
    FieldCheck(check, *this).Digits(m_Key, Count(m_Triggers));
}

// Taps from an earlier visit must not count toward the key, so they go before the base opens the
// close-up.
void LockSequenceBase::Open() {
    m_MyKey.clear();
    LockBase::Open();
}

void LockSequenceBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    m_MyKey += std::to_string(index);
    // Wrong taps before the key do no harm: with the key "12", taps 0, 1, 2 give "012", which
    // contains it.
    if (Contains(m_MyKey, m_Key)) LockOpen();
}

void LockSequenceBase::Btn_StartClick() {
    m_MyKey == m_Key ? LockOpen() : m_MyKey.clear();
}

void LockRandomSpriteBase::Describe(Type<LockRandomSpriteBase>& type) {
    using Lock = LockRandomSpriteBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_ChooseImage>()
        .Field<&Lock::m_MainChooseImage>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_MaxCount>();
}

void LockRandomSpriteBase::Check(DataCheck& check) const {
    // `OpenInit` reads `m_Sprites[1]`, hence at least two sprites. With just two, solved and lit
    // look the same.
    FieldCheck(check, *this)
        .Positive(m_MaxCount)
        .Length(m_Triggers, m_MaxCount)
        .Length(m_ChooseImage, m_MaxCount)
        .AtLeast(m_Sprites, 2);
}

void LockRandomSpriteBase::ShowLamp(int index, const SpriteRef& sprite) const {
    WithMirror(m_ChooseImage, m_MainChooseImage, index, [&](Image* lamp) { lamp->SetSprite(sprite); });
}

void LockRandomSpriteBase::OpenInit() {
    for (int i = 0; i < m_MaxCount; ++i) ShowLamp(i, m_Sprites[1]);
    LockBase::OpenInit();
}

// The order is drawn here and not in `InitLock`, so a wrong tap or a reset leaves it as it was and
// the player can find it by trial.
void LockRandomSpriteBase::CloseInit() {
    RandomKey();
    LockBase::CloseInit();
}

// Puts each lamp in the order once: for three lamps, 0, 1, 2 is shuffled to, say, 2, 0, 1.
void LockRandomSpriteBase::RandomKey() {
    m_Key.resize(m_MaxCount);
    std::iota(m_Key.begin(), m_Key.end(), 0);
    Random::Shuffle(m_Key);
}

void LockRandomSpriteBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_ChooseImage, index)) return;
    m_MyKey.push_back(index);
    ShowLamp(index, m_Sprites.back());
    if (m_MyKey == m_Key) return LockOpen();
    // `in1` stops at the first tap that departs from the key. For the key 2, 0, 1, taps 2, 0 reach
    // the end and the lock waits, while 2, 1 stop at the 1. Tapping a lamp twice is wrong too,
    // since the key holds it once. The taps stay until `InitLock`, because `SetLightActive` goes
    // through them.
    if (std::ranges::mismatch(m_MyKey, m_Key).in1 != m_MyKey.end()) {
        // Skipped while the lamps blink, it keeps the solved look, as does `SetLightActive`.
        FlickerAction([this] {
            if (IsPlayable()) InitLock();
        });
    }
}

void LockRandomSpriteBase::LockOpen() {
    // The base returns nothing to tell whether it opened, so without this test a refused skip
    // would still paint the lamps solved.
    if (!CanOpen()) return;
    LockBase::LockOpen();
    // Played to the end every lamp is lit; a skip would leave only part of the order lit.
    if (m_IsSkip) {
        for (int i = 0; i < m_MaxCount; ++i) ShowLamp(i, m_Sprites[1]);
    }
}

void LockRandomSpriteBase::SetLightActive(bool isActive) {
    if (!IsPlayable()) return;
    // Changes the close-up's lamps alone; the copies in the room keep their sprite until the next
    // `ShowLamp`.
    for (const int lamp : m_MyKey) m_ChooseImage[lamp]->SetSprite(isActive ? m_Sprites.back() : m_Sprites.front());
}

void LockRandomSpriteBase::InitLock() {
    m_MyKey.clear();
    for (int i = 0; i < m_MaxCount; ++i) ShowLamp(i, m_Sprites.front());
}

void LockRandomSpriteBase::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitLock();
}

void LockSequeseSpriteBase::Describe(Type<LockSequeseSpriteBase>& type) {
    using Lock = LockSequeseSpriteBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_ChooseSprites>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_SpriteImage>()
        .Field<&Lock::m_MainSpriteImage>();
}

void LockSequeseSpriteBase::Check(DataCheck& check) const {
    const int pictures = Count(m_Triggers);
    // `ShowPicked` uses one index for the images and both sprite lists, so all three must be as
    // long as the triggers.
    FieldCheck(check, *this)
        .AtLeast(m_Key, 1)
        .Below(m_Key, pictures)
        .Length(m_SpriteImage, pictures)
        .Length(m_Sprites, pictures)
        .Length(m_ChooseSprites, pictures);
}

// Repaints every picture from the whole list, so one picked twice looks the same as one picked
// once.
void LockSequeseSpriteBase::ShowPicked(const std::vector<int>& picked) const {
    for (int i = 0; i < Count(m_SpriteImage); ++i) {
        WithMirror(m_SpriteImage, m_MainSpriteImage, i,
                   [&](Image* picture) { picture->SetSprite(Has(picked, i) ? m_ChooseSprites[i] : m_Sprites[i]); });
    }
}

void LockSequeseSpriteBase::OpenInit() {
    ShowPicked(m_Key);
    LockBase::OpenInit();
}

void LockSequeseSpriteBase::CloseInit() {
    LockBase::CloseInit();
    InitSprite();
}

void LockSequeseSpriteBase::InitSprite() {
    m_MyKey.clear();
    ShowPicked(m_MyKey);
}

void LockSequeseSpriteBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_SpriteImage, index)) return;
    // Never grows past the key. With the key 2, 0, 2, a wrong first pick stays unjudged until the
    // third.
    if (m_MyKey.size() < m_Key.size()) m_MyKey.push_back(index);
    ShowPicked(m_MyKey);
    if (m_MyKey.size() < m_Key.size()) return;
    m_MyKey == m_Key ? LockOpen() : FlickerAction([this] { InitSprite(); });
}

void LockSequeseSpriteBase::SetLightActive(bool isActive) {
    for (const int i : m_MyKey) m_SpriteImage[i]->SetSprite(isActive ? m_ChooseSprites[i] : m_Sprites[i]);
}

void LockSequeseSpriteBase::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitSprite();
}

}  // namespace Hollowmere
