#include "game/chapters/ch2/bus_stop.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneSeen[] = "M2BusStopCG";
constexpr char kFirstWords[] = "D2_001";
constexpr char kMusic[] = "P2_1";
/// Lets the chapter open its HUD first, which the cut scene then hides.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M2BusStopPanel);

void M2BusStopPanel::Describe(Type<M2BusStopPanel>& type) {
    type.Extends<MPanelBase>().Field<&M2BusStopPanel::m_CgAnim>().Operation("CGEnd", &M2BusStopPanel::CGEnd);
}

void M2BusStopPanel::Check(DataCheck& check) const {
    check.Require(m_CgAnim, "needs its cut scene");
}

void M2BusStopPanel::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (IsDo(kCutSceneSeen)) return void(Screen().StartChatReporting(kFirstWords));

    m_CgAnim->SetActive(true);
    HideTopText();
    Delay(kCutSceneDelay, [] { Screen().ShowUI(false); });
}

void M2BusStopPanel::CGEnd() {
    if (HasBadData() || !m_CgAnim->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            Screen().ShowUI(true);
            SaveDo(kCutSceneSeen);
            PlayBGM(kMusic);
            Screen().StartChatReporting(kFirstWords);
        });
    });
}

}  // namespace Hollowmere
