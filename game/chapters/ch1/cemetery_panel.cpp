/*
 * Leads the player from the cemetery gate to the lantern lock, and later into the maze. Open
 * starts a chat, whose end starts the cut scene; CGEnd then puts the scene away, opens the
 * lanterns and starts a second chat. The normal screen controls are hidden near the start of this
 * chain and come back only when that second chat ends.
 */
#include "game/chapters/ch1/cemetery_panel.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/chapters/ch1/compass_maze.h"
#include "game/framework/lock_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kHideUiDelay = 0.1f;
constexpr float kFadeSeconds = 1;
constexpr char kArrivalChat[] = "D1_026";
constexpr char kLanternsChat[] = "D1_057";

}  // namespace

REGISTER_COMPONENT(M1CCemeteryPanel);

void M1CCemeteryPanel::Describe(Type<M1CCemeteryPanel>& type) {
    using Cemetery = M1CCemeteryPanel;
    type.Extends<MPanelBase>()
        .Field<&Cemetery::m_DivergentPanel>()
        .Field<&Cemetery::m_RedDoorPanel>()
        .Field<&Cemetery::m_LightPop>()
        .Field<&Cemetery::m_CGObject>()
        .Operation("CGEnd", &Cemetery::CGEnd)
        .Operation("OnClickDivergentPath", &Cemetery::OnClickDivergentPath);
}

void M1CCemeteryPanel::Check(DataCheck& check) const {
    check.Require(m_DivergentPanel.size() == 2 && m_RedDoorPanel, "needs two crossings and the room behind the maze");
    check.Require(m_LightPop && m_CGObject, "needs its lanterns and its cut scene");
}

void M1CCemeteryPanel::Open() {
    MPanelBase::Open();
    // The data test must come first, since m_LightPop may be null when it fails.
    if (HasBadData() || m_LightPop->Value()) return;
    Delay(kHideUiDelay, [] { Screen().ShowUI(false); });
    StartChat(
        kArrivalChat, [this] { PlayCutScene(); }, false);
}

void M1CCemeteryPanel::PlayCutScene() {
    // The scene is switched on in the callback, behind the black. The screen darkens over a second
    // and clears at once, while CGEnd darkens at once and clears over a second.
    Screen().ShowBlack(kFadeSeconds, [this] {
        PlayBGM("AnimP1_2Mudi");
        m_CGObject->SetActive(true);
        Screen().HideBlackEx(0);
    });
}

void M1CCemeteryPanel::CGEnd() {
    Screen().ShowBlack(0, [this] {
        m_CGObject->SetActive(false);
        m_LightPop->Btn_Open();
        PlayBGM("P1_2");
        PlayEffect("Combine");
        StartChat(
            kLanternsChat, [] { Screen().ShowUI(true); }, false);
        Screen().HideBlackEx(kFadeSeconds);
    });
}

void M1CCemeteryPanel::OnClickDivergentPath() {
    if (HasBadData()) return;
    (IsMazePassed() ? m_RedDoorPanel : m_DivergentPanel[Random::Range(0, Count(m_DivergentPanel))])->Btn_Open();
}

}  // namespace Hollowmere
