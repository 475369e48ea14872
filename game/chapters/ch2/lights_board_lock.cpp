/*
 * Runs the board of lights: a click changes `m_MyKey` through the shared press rule, which is
 * given `FadeLight` to bring the pictures along, and the lock opens when that rule reports a
 * match. `m_MyKey` holds the state, and the pictures only follow it.
 */
#include "game/chapters/ch2/lights_board_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M2TetrisLightOnLock);
REGISTER_BOARD(M2TetrisLightOnLock);

void M2TetrisLightOnLock::Describe(Type<M2TetrisLightOnLock>& type) {
    using Lock = M2TetrisLightOnLock;
    type.Extends<LockBase>().Field<&Lock::m_Key>().Field<&Lock::m_LightImage>().Field<&Lock::m_meterBoxInfo>();
}

void M2TetrisLightOnLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int lights = Count(m_Key);
    // The lists run in parallel, one entry for each light. A key of all zeros is refused, since
    // the board starts dark and would be solved before the first press.
    data.AtLeast(m_Key, 1)
        .Length(m_Triggers, lights)
        .Length(m_LightImage, lights)
        .Length(m_meterBoxInfo, lights)
        .Below(m_Key, 2)
        .Unsolved(m_Key, std::vector<int>(lights));
    for (const LightOnInfoIndex& info : m_meterBoxInfo) data.Below(m_meterBoxInfo, info.m_lightIndex, lights);
}

void M2TetrisLightOnLock::CloseInit() {
    m_MyKey.assign(m_Key.size(), 0);
    LockBase::CloseInit();
}

void M2TetrisLightOnLock::FadeLight(int index) {
    m_MyKey[index] ? Extension::Hide(m_LightImage[index], kFadeSeconds)
                   : Extension::Show(m_LightImage[index], kFadeSeconds);
}

void M2TetrisLightOnLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (PressLight(m_MyKey, m_Key, m_meterBoxInfo, index, [this](int light) { FadeLight(light); })) LockOpen();
}

void M2TetrisLightOnLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    // Cleared before the fades, because `FadeLight` reads the new state from here to choose
    // between showing and hiding.
    std::ranges::fill(m_MyKey, 0);
    for (int i = 0; i < Count(m_MyKey); ++i) FadeLight(i);
}

// Solved or skipped alike, the lights go out at once.
void M2TetrisLightOnLock::LockOpen() {
    // Tested before the pictures are touched, so a lock that cannot open keeps them as they are.
    if (!CanOpen()) return;
    InVisiable(m_LightImage);
    LockBase::LockOpen();
}

}  // namespace Hollowmere
