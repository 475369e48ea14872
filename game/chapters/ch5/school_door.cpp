#include "game/chapters/ch5/school_door.h"

#include "core/sdk/channel.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneSeen[] = "M5SchoolDoorCG";
constexpr char kFirstWords[] = "D5_001";
constexpr char kMusic[] = "P5_1";
constexpr char kCutSceneMusic[] = "AnimP5_1";
/// Lets the chapter start its own music first, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M5SchoolDoor);

void M5SchoolDoor::Describe(Type<M5SchoolDoor>& type) {
    type.Extends<MPanelBase>().Field<&M5SchoolDoor::m_CgAnim>().Operation("CGEnd", &M5SchoolDoor::CGEnd);
}

void M5SchoolDoor::Check(DataCheck& check) const {
    check.Require(m_CgAnim, "needs its cut scene");
}

void M5SchoolDoor::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ) {
        // This channel never shows the cut scene; the words after it come once, as they are saved.
        SaveDo(kCutSceneSeen);
        Screen().StartChat(kFirstWords, {}, true);
        PlayBGM(kMusic);
    }
    if (IsDo(kCutSceneSeen)) return;

    m_CgAnim->SetActive(true);
    HideTopText();
    Delay(kCutSceneDelay, [this] {
        PlayBGM(kCutSceneMusic);
        Screen().ShowUI(false);
    });
}

void M5SchoolDoor::CGEnd() {
    // The cut scene ends once; a second call from its last frame would fade the screen again.
    if (HasBadData() || !m_CgAnim->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            Screen().StartChat(kFirstWords, {}, true);
            SaveDo(kCutSceneSeen);
            PlayBGM(kMusic);
            Screen().ShowUI(true);
        });
    });
}

}  // namespace Hollowmere
