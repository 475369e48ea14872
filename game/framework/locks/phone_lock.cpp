/*
 * Dials a number a character at a time. A tap adds its character, shows the number so far and
 * starts a turn of the dial; `Judge` runs when that turn completes. While `m_Turn` is alive
 * further taps add nothing. `HangUp` forgets the number and puts the dial back, for both a reset
 * and a close.
 */
#include "game/framework/locks/phone_lock.h"

#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

// Degrees a second.
constexpr float kWindSpeed = 200, kReturnSpeed = 300;
constexpr float kHoldSeconds = 0.5f;
constexpr std::string_view kWrongNumberText = "TopTips_1129";

}  // namespace

REGISTER_COMPONENT(LockPhoneBase);

void LockPhoneBase::Describe(Type<LockPhoneBase>& type) {
    using Lock = LockPhoneBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_buttonKey>()
        .Field<&Lock::m_rotation>()
        .Field<&Lock::m_keyImage>()
        .Field<&Lock::m_Dir>();
}

void LockPhoneBase::Check(DataCheck& check) const {
    const auto canDial = [this](char32_t character) { return Has(m_buttonKey, EncodeUtf8({&character, 1})); };
    FieldCheck(check, *this)
        .Set(m_keyImage)
        .Length(m_buttonKey, Count(m_Triggers))
        .Length(m_rotation, Count(m_Triggers))
        .That(!m_Key.empty() && std::ranges::all_of(DecodeUtf8(m_Key), canDial),
              "m_Key must be characters of m_buttonKey")
        .That(std::ranges::all_of(m_rotation, [this](int turn) { return turn * m_Dir <= 0; }),
              "m_rotation must have the opposite sign to m_Dir");
}

void LockPhoneBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (IsDialling() || !InRange(m_buttonKey, index)) return;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    m_MyKey += m_buttonKey[index];
    // Not looked up: a number such as 111 is also the id of a text.
    Screen().ShowTopText(m_MyKey);

    const float turn = m_rotation[index];
    // Kept for `HangUp`, which may stop the dial halfway.
    m_RestAngle = m_keyImage->GetNode()->Rotation();
    // With `m_Dir` 1, a turn of -90 takes 90 / 200 = 0.45 s out and 90 / 300 = 0.3 s back.
    m_Turn = Sequence::Create(this)
                 .Append(Tweens::RotateBy(m_keyImage, turn, -m_Dir * turn / kWindSpeed))
                 .AppendInterval(kHoldSeconds)
                 .Append(Tweens::RotateBy(m_keyImage, -turn, -m_Dir * turn / kReturnSpeed))
                 .OnComplete([this] { Judge(); });
}

// A number that begins the key waits for more: for "911", "9" waits and "92" resets. The right
// number resets as well while the lock can't open.
void LockPhoneBase::Judge() {
    if (m_MyKey == m_Key) {
        CanOpen() ? LockOpen() : LockReset();
    } else if (!m_Key.starts_with(m_MyKey)) {
        LockReset();
    }
}

void LockPhoneBase::HangUp() {
    m_MyKey.clear();
    // Without a turn under way `m_RestAngle` may still be its initial 0, which need not be the
    // dial's angle.
    if (!IsDialling()) return;
    m_Turn.Kill();
    m_keyImage->GetNode()->SetRotation(m_RestAngle);
}

void LockPhoneBase::LockReset() {
    if (!IsPlayable()) return;
    ShowTopTip(kWrongNumberText);
    HangUp();
}

void LockPhoneBase::Close() {
    // Hangs up without `LockReset`, so leaving shows no wrong number text.
    HangUp();
    LockBase::Close();
}

}  // namespace Hollowmere
