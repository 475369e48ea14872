/*
 * Turns the current room's picture over and remembers which way up it stands. A click saves the
 * new state, wobbles the stage for a second, then scales the picture to its mirrored height for
 * another. `ResetHandstand` sets the same scale at once from the saved state, without the
 * animation.
 */
#include "game/framework/scenes/overturn_base.h"

#include <string_view>

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kWobbleSeconds = 1;
constexpr float kTurnSeconds = 1;

/// What the doll says the first time she turns a room of her chapter over; nothing in chapters where she says nothing.
std::string_view FirstTurnChat(int chapter) {
    switch (chapter) {
        case 1: return "D1_018";
        case 6: return "D6_107";
        case 7: return "D7_106";
        default: return {};
    }
}

// Upright gives (1, 1) and turned over gives (1, -1), so the tween between them passes through
// height 0 halfway.
Vec2 ScaleOf(const MPanelBase& panel) {
    return {1, panel.IsHandstand() ? -1 : 1};
}

void FinishTurn() {
    // Here `false` gives the touches back to the panel; `true` in `AnimHandstand` had the cover
    // take them for the whole turn.
    MPanelBase::SetCanClick(false);
    Stage::Current().Wobble(false);
    if (const std::string_view chat = FirstTurnChat(GameDataManager::LastMission()); !chat.empty())
        Stage::Current().StartChatReporting(chat);
}

}  // namespace

REGISTER_COMPONENT(OverturnBase);

void OverturnBase::Describe(Type<OverturnBase>& type) {
    type.Field<&OverturnBase::m_BgImage>()
        .Operation("OnClickHandstand", &OverturnBase::OnClickHandstand)
        .Operation("SetHandstand", &OverturnBase::SetHandstand)
        .Operation("ResetHandstand", &OverturnBase::ResetHandstand);
}

void OverturnBase::SetHandstand() {
    if (const MPanelBase* panel = MPanelBase::Current())
        SetActive(DataMgr::IsDo(GameDataManager::GetQnWChild) && panel->m_OverturnBase);
}

void OverturnBase::ResetHandstand(bool isHide) {
    if (isHide) return SetActive(false);
    const MPanelBase* panel = MPanelBase::Current();
    if (!panel) return;
    SetHandstand();
    if (m_BgImage) m_BgImage->GetNode()->SetScale(ScaleOf(*panel));
}

void OverturnBase::AnimHandstand() {
    const MPanelBase* panel = MPanelBase::Current();
    // Must return before the cover goes up, because only the end of the tween takes it down again.
    if (!m_BgImage || !panel) return;
    Stage::Current().PlayEffect("Toy");
    MPanelBase::SetCanClick(true);
    // Flipped before `ScaleOf` reads it below, so that the tween's target is the new state.
    panel->SetIsHandstand(!panel->IsHandstand());
    Stage::Current().Wobble(true);
    Delay(kWobbleSeconds, [this, scale = ScaleOf(*panel)] {
        Tweens::Scale(m_BgImage->GetNode(), scale, kTurnSeconds).OnComplete(FinishTurn);
    });
}

}  // namespace Hollowmere
