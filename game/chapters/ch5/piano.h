#pragma once

#include <string>

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The music room's piano: each key sounds its note, and the lock opens once the notes played since the close-up
/// opened hold the tune anywhere in them. Opening, it plays the tune back with a pause after its seventh note.
class M5MRPianoLock : public LockBase {
public:
    /// Between the notes of the replay; the pause after the seventh is as long again.
    static constexpr float kNoteSeconds = 0.4f;

    static void Describe(Type<M5MRPianoLock>& type);

    void Check(DataCheck& check) const override;
    /// Forgets what was played.
    void Open() override;
    void Btn_TriggerClick(int key) override;
    /// Opens it when exactly the tune was played, and else forgets what was. Ignored once solved.
    void Btn_StartClick();
    /// Plays the tune back first, with input blocked.
    void LockOpen() override;
    /// Sounds the key and shows it pressed while the note rings.
    void PlaySounde(int key) const;

    const std::string& Played() const { return m_MyKey; }

    std::string m_Key;  ///< the tune, a digit for each key
    Strings m_SoundName;

private:
    void PressKey(int key) const;

    std::string m_MyKey;
    bool m_IsReplaying = false;
};

}  // namespace Hollowmere
