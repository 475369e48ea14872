/*
 * Drives two snowfield rooms: one wraps a cut scene, the other answers taps on a bear. For the
 * first, PutAwayForScene hides the interface and changes the music, and BackToRoom undoes both,
 * records the scene as seen and starts the opening chat. The bear's tap handler blocks touch for
 * the length of the roar and then speaks or shows a tip.
 */
#include "game/chapters/ch4/snowfield.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kBearWords[] = "D4_014";
constexpr char kBearAgainTip[] = "4_200";
constexpr char kRoarSound[] = "Bearroar";

}  // namespace

REGISTER_COMPONENT(C4SnowFieldPanel);
REGISTER_COMPONENT(C4Snowfield2);

void C4SnowFieldPanel::Describe(Type<C4SnowFieldPanel>& type) {
    type.Extends<MCutScenePanelBase>().Field<&C4SnowFieldPanel::m_Snow>();
}

C4SnowFieldPanel::C4SnowFieldPanel()
    : MCutScenePanelBase(
          {.seenKey = "M4SnowFiledCG", .firstWords = "D4_001", .music = "P4_1", .sceneMusic = "AnimP4_1"}) {}

void C4SnowFieldPanel::Check(DataCheck& check) const {
    MCutScenePanelBase::Check(check);
    check.Require(m_Snow, "needs its falling snow");
}

void C4SnowFieldPanel::OnSceneShown() {
    m_Snow->SetActive(false);
}

void C4SnowFieldPanel::PutAwayForScene() {
    Screen().ShowUI(false);
    PlayBGM(Words().sceneMusic);
}

void C4SnowFieldPanel::BackToRoom() {
    m_Snow->SetActive(true);
    Screen().ShowUI(true);
    SaveDo(Words().seenKey);
    PlayBGM(Words().music);
    Screen().StartChat(Words().firstWords, {}, true);
}

void C4Snowfield2::Describe(Type<C4Snowfield2>& type) {
    type.Extends<MPanelBase>().Field<&C4Snowfield2::m_PolarBear>().Operation("OnCLickPolarBear",
                                                                             &C4Snowfield2::OnCLickPolarBear);
}

void C4Snowfield2::Check(DataCheck& check) const {
    check.Require(m_PolarBear, "needs its polar bear");
}

void C4Snowfield2::OnCLickPolarBear() {
    // The bear is used below without a test, so bad data ends the tap here.
    if (HasBadData()) return;
    SetCanTouch(false);
    PlayEffect(kRoarSound);
    m_PolarBear->Play(0, "Attack", true);
    // Idle is queued with the same delay that returns touch, so both come together after two
    // seconds.
    m_PolarBear->Queue(0, "Idle", true, kRoarSeconds);
    Delay(kRoarSeconds, [this] {
        SetCanTouch(true);
        // When the chat does not start, the tip answers the tap instead.
        if (!Screen().StartChat(kBearWords, {}, true)) ShowTop(kBearAgainTip);
    });
}

}  // namespace Hollowmere
