#include "game/framework/scenes/overturn_base.h"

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
constexpr char kFirstTurnChat[] = "D1_018";

Vec2 ScaleOf(const MPanelBase& panel) {
    return {1, panel.IsHandstand() ? -1 : 1};
}

void FinishTurn() {
    MPanelBase::SetCanClick(false);
    Stage::Current().Wobble(false);
    if (GameDataManager::LastMission() == 1) Stage::Current().StartChatReporting(kFirstTurnChat);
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
    if (!m_BgImage || !panel) return;
    Stage::Current().PlayEffect("Toy");
    MPanelBase::SetCanClick(true);
    panel->SetIsHandstand(!panel->IsHandstand());
    Stage::Current().Wobble(true);
    Delay(kWobbleSeconds, [this, scale = ScaleOf(*panel)] {
        Tweens::Scale(m_BgImage->GetNode(), scale, kTurnSeconds).OnComplete(FinishTurn);
    });
}

}  // namespace Hollowmere
