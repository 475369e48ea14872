#include "game/chapters/ch4/snowfield.h"

#include "core/sdk/channel.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneSeen[] = "M4SnowFiledCG";
constexpr char kFirstWords[] = "D4_001";
constexpr char kMusic[] = "P4_1";
constexpr char kCutSceneMusic[] = "AnimP4_1";
/// Lets the chapter open its HUD and start its music first, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;

constexpr char kBearWords[] = "D4_014";
constexpr char kBearAgainTip[] = "4_200";
constexpr char kRoarSound[] = "Bearroar";

}  // namespace

REGISTER_COMPONENT(C4SnowFieldPanel);
REGISTER_COMPONENT(C4Snowfield2);

void C4SnowFieldPanel::Describe(Type<C4SnowFieldPanel>& type) {
    type.Extends<MPanelBase>().Field<&C4SnowFieldPanel::m_CgAnim>().Field<&C4SnowFieldPanel::m_Snow>().Operation(
        "CGEnd", &C4SnowFieldPanel::CGEnd);
}

void C4SnowFieldPanel::Check(DataCheck& check) const {
    check.Require(m_CgAnim && m_Snow, "needs its cut scene and its falling snow");
}

void C4SnowFieldPanel::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ) {
        // This channel never shows the cut scene; the words after it come once, as they are saved.
        SaveDo(kCutSceneSeen);
        PlayBGM(kMusic);
        Screen().StartChat(kFirstWords, {}, true);
    }
    if (IsDo(kCutSceneSeen)) return;

    m_Snow->SetActive(false);
    m_CgAnim->SetActive(true);
    HideTopText();
    Delay(kCutSceneDelay, [this] {
        Screen().ShowUI(false);
        PlayBGM(kCutSceneMusic);
    });
}

void C4SnowFieldPanel::CGEnd() {
    if (HasBadData() || !m_CgAnim->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            m_Snow->SetActive(true);
            Screen().ShowUI(true);
            SaveDo(kCutSceneSeen);
            PlayBGM(kMusic);
            Screen().StartChat(kFirstWords, {}, true);
        });
    });
}

void C4Snowfield2::Describe(Type<C4Snowfield2>& type) {
    type.Extends<MPanelBase>().Field<&C4Snowfield2::m_PolarBear>().Operation("OnCLickPolarBear",
                                                                             &C4Snowfield2::OnCLickPolarBear);
}

void C4Snowfield2::Check(DataCheck& check) const {
    check.Require(m_PolarBear, "needs its polar bear");
}

void C4Snowfield2::OnCLickPolarBear() {
    if (HasBadData()) return;
    SetCanTouch(false);
    PlayEffect(kRoarSound);
    m_PolarBear->Play(0, "Attack", true);
    m_PolarBear->Queue(0, "Idle", true, kRoarSeconds);
    Delay(kRoarSeconds, [this] {
        SetCanTouch(true);
        if (!Screen().StartChat(kBearWords, {}, true)) ShowTop(kBearAgainTip);
    });
}

}  // namespace Hollowmere
