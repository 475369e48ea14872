/*
 * Keeps a row of lights in `m_MyKey`, where a click changes the lit state of several at once, and
 * opens when `PressLight` reports success. `SetOut` brings each image into line with its state,
 * and takes the stick along when the light is the one that reveals it. State must therefore be
 * written before `SetOut` is called.
 */
#include "game/chapters/ch1/lantern_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr int kStickLight = 7;
constexpr float kSolvedChatDelay = 2;
constexpr char kSolvedChat[] = "D1_069";

}  // namespace

REGISTER_COMPONENT(M1CLightOnPop);
REGISTER_BOARD(M1CLightOnPop);

void M1CLightOnPop::Describe(Type<M1CLightOnPop>& type) {
    using Lanterns = M1CLightOnPop;
    type.Extends<LockBase>()
        .Field<&Lanterns::m_Key>()
        .Field<&Lanterns::m_LightImage>()
        .Field<&Lanterns::m_meterBoxInfo>()
        .Field<&Lanterns::m_StickImage>()
        .Operation("ShowStick", &Lanterns::ShowStick)
        .Operation("HideStick", &Lanterns::HideStick);
}

void M1CLightOnPop::Check(DataCheck& check) const {
    check.Require(InRange(m_Key, kStickLight) && m_StickImage, "needs eight or more lights, and the stick");
    // Play starts with every state at 0, so a key of zeros alone would already match.
    check.Require(Has(m_Key, 1), "must not start solved");
    check.Require(m_LightImage.size() == m_Key.size() && m_Triggers.size() == m_Key.size() &&
                      m_meterBoxInfo.size() == m_Key.size(),
                  "needs an image, a trigger and a toggle list for each light");
    for (const LightOnInfo& info : m_meterBoxInfo) {
        check.Require(std::ranges::all_of(info.m_lightIndex, [this](int light) { return InRange(m_Key, light); }),
                      "a toggle list names a light that does not exist");
    }
}

void M1CLightOnPop::CloseInit() {
    LockBase::CloseInit();
    m_MyKey.assign(m_Key.size(), 0);
}

void M1CLightOnPop::SetOut(int index) {
    if (m_MyKey[index]) {
        Extension::Hide(m_LightImage[index]);
        HideStick(index);
    } else {
        Extension::Show(m_LightImage[index]);
        ShowStick(index);
    }
}

void M1CLightOnPop::ShowStick(int index) {
    // Only index 7, the eighth light, reveals the stick.
    if (index == kStickLight) Extension::Show(m_StickImage);
}

void M1CLightOnPop::HideStick(int index) {
    if (index == kStickLight) Extension::Hide(m_StickImage);
}

void M1CLightOnPop::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // The callback redraws a light through `SetOut`, which reads the new state from `m_MyKey`.
    if (PressLight(m_MyKey, m_Key, m_meterBoxInfo, index, [this](int light) { SetOut(light); })) LockOpen();
}

void M1CLightOnPop::LockReset() {
    LockBase::LockReset();
    std::ranges::fill(m_MyKey, 0);
    // Runs after the fill, so each light is shown burning again, and light 7 brings the stick
    // back.
    for (int i = 0; i < Count(m_MyKey); ++i) SetOut(i);
}

void M1CLightOnPop::LockOpen() {
    if (!CanOpen()) return;
    StopPieces(m_LightImage);
    InVisiable(m_LightImage);
    // The key may leave light 7 burning, so the stick is hidden here whatever that light's state.
    HideStick(kStickLight);
    LockBase::LockOpen();
    Delay(kSolvedChatDelay, [] { Screen().StartChat(kSolvedChat); });
}

}  // namespace Hollowmere
