/*
 * Runs a puzzle of three buttons and three lamps. A press copies the lock's state into a LampBox
 * through Board, lets Play change the copy, writes its lamps back to m_MyKey and fades the
 * pictures to match. A solved copy opens the lock, and LockOpen serves a skip as well.
 */
#include "game/chapters/ch5/lamp_box.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr int kLamps = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(C5GRLightLock);
REGISTER_BOARD(C5GRLightLock);

// From 0,0,0, buttons 0, 1, 0 and 2 give 0,1,1, then 0,1,0, then 0,0,1, then 1,1,1. The toggle is
// 1 minus the lamp, so lamps must hold only 0 or 1.
void LampBox::Play(Move button) {
    if (button < 0 || button >= Count(kButtons)) return;
    for (int lamp = 0; lamp < Count(lamps) && lamp < kLamps; ++lamp) {
        const Change change = kButtons[button][lamp];
        if (change == kOff) lamps[lamp] = 0;
        if (change == kToggle) lamps[lamp] = 1 - lamps[lamp];
    }
}

void C5GRLightLock::Describe(Type<C5GRLightLock>& type) {
    using Lock = C5GRLightLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_SpriteImage>()
        .Field<&Lock::m_MainSpriteImage>();
}

void C5GRLightLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_MyKey, kLamps).Length(m_Key, kLamps).Length(m_SpriteImage, kLamps).Length(m_Triggers, kLamps);
    data.Below(m_MyKey, 2).Below(m_Key, 2);
    if (data) data.Unsolved(m_Key, m_MyKey);
}

void C5GRLightLock::CloseInit() {
    m_InitKey = m_MyKey;
    LockBase::CloseInit();
}

void C5GRLightLock::Light(int lamp, bool isLit) const {
    WithMirror(m_SpriteImage, m_MainSpriteImage, lamp, [&](Image* image) {
        // A press within a second of the last one finds the old fade still running, so it is
        // stopped before the new one starts.
        Tweens::Kill(image);
        Tweens::Fade(image, isLit ? 1 : 0, kFadeSeconds);
    });
}

void C5GRLightLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable()) return;
    LampBox box = Board();
    box.Play(index);
    m_MyKey = box.lamps;
    for (int lamp = 0; lamp < kLamps; ++lamp) Light(lamp, m_MyKey[lamp] == 1);
    if (!box.IsSolved()) return;
    // Tells LockOpen that this is a win by play, so it leaves the lamps as m_Key has them instead
    // of lighting all three.
    m_IsSkip = false;
    LockOpen();
}

void C5GRLightLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (int lamp = 0; lamp < kLamps; ++lamp) Light(lamp, true);
    }
    LockBase::LockOpen();
}

void C5GRLightLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    m_MyKey = m_InitKey;
    for (int lamp = 0; lamp < kLamps; ++lamp) Light(lamp, false);
}

}  // namespace Hollowmere
