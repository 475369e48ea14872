/*
 * Collects the keys played as a string of digits and opens the lock when the tune turns up in it.
 * A key tap sounds the note, adds its digit and searches the whole string, while the start button
 * compares the string as a whole. Either way leads to `LockOpen`, which replays the tune and hands
 * over to the base lock at the end.
 */
#include "game/chapters/ch5/piano.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

/// The tune's first line ends on this note.
constexpr int kFirstLine = 7;
// Each key is written as one digit, 0 to 9, in the tune and in the notes played.
constexpr int kMostKeys = 10;
/// A key sounding is drawn down in the shade of a pressed key, and rises before the next note of the replay.
constexpr Color kPressedKey = Color::FromBytes(184, 168, 140);
// Down for 0.25 s and rising for 0.1 s makes 0.35 s, less than the 0.4 s between notes, so a
// repeated note shows as two presses.
constexpr float kKeyDownSeconds = 0.25f;
constexpr float kKeyRiseSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(M5MRPianoLock);

void M5MRPianoLock::Describe(Type<M5MRPianoLock>& type) {
    using Lock = M5MRPianoLock;
    type.Extends<LockBase>().Field<&Lock::m_Key>().Field<&Lock::m_SoundName>().Operation("Btn_StartClick",
                                                                                         &Lock::Btn_StartClick);
}

void M5MRPianoLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, 1).Length(m_SoundName, Count(m_Triggers)).Digits(m_Key, Count(m_SoundName));
    data.That(m_Triggers, Count(m_Triggers) <= kMostKeys, "has more keys than digits");
}

void M5MRPianoLock::Open() {
    m_MyKey.clear();
    LockBase::Open();
}

// Shared by taps and the replay. It does not record the note, so the replay adds nothing to what
// was played.
void M5MRPianoLock::PlaySounde(int key) const {
    if (!InRange(m_SoundName, key)) return;
    PlayEffect(m_SoundName[key]);
    PressKey(key);
}

void M5MRPianoLock::PressKey(int key) const {
    Image* image = InRange(m_Triggers, key) ? m_Triggers[key] : nullptr;
    if (!image) return;
    // A rise left over from the last press would otherwise whiten the key too early.
    Tweens::Kill(image);
    image->SetColor(kPressedKey);
    Tweens::Recolor(image, kWhite, kKeyRiseSeconds).SetDelay(kKeyDownSeconds);
}

void M5MRPianoLock::Btn_TriggerClick(int key) {
    if (!InRange(m_SoundName, key)) return;
    PlaySounde(key);
    m_MyKey += std::to_string(key);
    // Wrong notes before the tune do no harm: with the tune "012", playing 5, 0, 1, 2 gives
    // "5012", which holds it.
    if (m_MyKey.find(m_Key) != std::string::npos) LockOpen();
}

void M5MRPianoLock::Btn_StartClick() {
    if (!IsPlayable()) return;
    if (m_MyKey != m_Key) {
        m_MyKey.clear();
        return;
    }
    LockOpen();
    if (m_CompleteClose) CloseTopPop();
}

void M5MRPianoLock::LockOpen() {
    // A skip during the replay would play the tune over it.
    if (!CanOpen() || m_IsReplaying) return;
    m_IsReplaying = true;
    SetCanTouch(false);
    Sequence replay = Sequence::Create(this);
    // Notes start 0.4 s apart, and the seventh is followed by two intervals: it sounds at 2.4 s
    // and the eighth at 3.2 s.
    for (int note = 0; note < Count(m_Key); ++note) {
        replay.AppendCallback([this, key = m_Key[note] - '0'] { PlaySounde(key); });
        if (note + 1 < Count(m_Key)) replay.AppendInterval(kNoteSeconds);
        if (note + 1 == kFirstLine) replay.AppendInterval(kNoteSeconds);
    }
    replay.AppendCallback([this] {
        m_IsReplaying = false;
        SetCanTouch(true);
        // Named with its class, as a plain call would come back to this override and start the
        // replay again.
        LockBase::LockOpen();
    });
}

}  // namespace Hollowmere
