/*
 * Runs a puzzle in which a button changes its own light and those linked to it, until the lights
 * match the goal. The rules are played on a temporary `Rules::Lights` built from the fields, and
 * the result is copied back into `m_MyKey`, from which `FadeLight` draws. `CloseInit` stores the
 * starting lights, and `LockReset` returns to them.
 */
#include "game/framework/locks/lights_lock.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/puzzle_rules.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(ToggleLightLockBase);
REGISTER_BOARD(ToggleLightLockBase);

void ToggleLightInfo::Describe(Type<ToggleLightInfo>& type) {
    type.Field<&ToggleLightInfo::m_lightIndex>();
}

void Read(const SceneValue& value, ToggleLightInfo& out) {
    // A record is read by its described fields; any other value is read straight into the list.
    value.IsRecord() ? TypeOf<ToggleLightInfo>().ReadRecord(&out, value) : Read(value, out.m_lightIndex);
}

Rules::Lights LightsBoard(const std::vector<int>& lights, const std::vector<int>& goal,
                          const std::vector<ToggleLightInfo>& links) {
    Rules::Lights board{.lights = lights, .goal = goal};
    for (const ToggleLightInfo& info : links) board.links.push_back(info.m_lightIndex);
    return board;
}

bool PressLight(std::vector<int>& lights, const std::vector<int>& goal, const std::vector<ToggleLightInfo>& links,
                int button, const std::function<void(int light)>& show) {
    Rules::Lights board = LightsBoard(lights, goal, links);
    board.Play(button);
    // The new state must be stored before `show` is called, because the lock's `show` reads the
    // same vector to decide whether a light is on.
    lights = board.lights;
    show(button);
    for (const int other : links[button].m_lightIndex) show(other);
    return board.IsSolved();
}

void ToggleLightLockBase::Describe(Type<ToggleLightLockBase>& type) {
    using Lock = ToggleLightLockBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_meterBoxInfo>();
}

// A button and its own light share an index. There may be more lights than buttons: with 3 buttons
// and 5 lights, lights 3 and 4 change only through links.
void ToggleLightLockBase::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int lights = Count(m_Key);
    data.AtLeast(m_Triggers, 1)
        .AtLeast(m_Key, Count(m_Triggers))
        .Length(m_MyKey, lights)
        .Length(m_LightImage, lights)
        .Length(m_meterBoxInfo, Count(m_Triggers))
        .Below(m_Key, 2)
        .Below(m_MyKey, 2)
        .Unsolved(m_Key, m_MyKey);
    for (const ToggleLightInfo& info : m_meterBoxInfo) data.Below(m_meterBoxInfo, info.m_lightIndex, lights);
}

void ToggleLightLockBase::CloseInit() {
    // Must come before `LockInit`, which overwrites `m_MyKey` with this copy.
    m_InitKey = m_MyKey;
    LockBase::CloseInit();
    LockInit();
}

void ToggleLightLockBase::LockInit() {
    m_MyKey = m_InitKey;
    for (int i = 0; i < Count(m_MyKey); ++i) FadeLight(i);
}

void ToggleLightLockBase::FadeLight(int index) const {
    m_MyKey[index] == 1 ? Extension::Show(m_LightImage[index]) : Extension::Hide(m_LightImage[index]);
}

void ToggleLightLockBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_meterBoxInfo, index)) return;
    if (PressLight(m_MyKey, m_Key, m_meterBoxInfo, index, [this](int light) { FadeLight(light); })) LockOpen();
}

void ToggleLightLockBase::LockOpen() {
    // Tested before the lights are touched, so a lock that may not open yet keeps showing its real
    // state. Once it opens, every light is shown, even those that are off in the goal.
    if (!CanOpen()) return;
    for (Image* light : m_LightImage) Extension::Show(light, 0.f);
    LockBase::LockOpen();
}

void ToggleLightLockBase::LockReset() {
    // A solved lock keeps its lights: a reset then changes nothing.
    if (!IsPlayable()) return;
    LockBase::LockReset();
    LockInit();
}

}  // namespace Hollowmere
