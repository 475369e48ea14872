#include "game/chapters/ch6/door_front.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneSeen[] = "M6DoorFrontCG";
constexpr char kFirstWords[] = "D6_006";
constexpr char kMusic[] = "P6";
constexpr char kCutSceneMusic[] = "Sadness";
/// Lets the chapter start its own music first, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M6DoorFront);

void M6DoorFront::Describe(Type<M6DoorFront>& type) {
    type.Extends<MPanelBase>().Field<&M6DoorFront::m_CgAnim>().Operation("CGEnd", &M6DoorFront::CGEnd);
}

void M6DoorFront::Check(DataCheck& check) const {
    check.Require(m_CgAnim, "needs its cut scene");
}

void M6DoorFront::Open() {
    MPanelBase::Open();
    if (HasBadData() || IsDo(kCutSceneSeen)) return;
    // The delayed call belongs to the porch, so it ends with the chapter when the player leaves first.
    Delay(kCutSceneDelay, [this] {
        PlayBGM(kCutSceneMusic);
        Screen().ShowUI(false);
    });
    m_CgAnim->SetActive(true);
    SetCanUITouch(false);
    HideTopText();
}

void M6DoorFront::CGEnd() {
    // The cut scene ends once; a second call from its last frame would fade the screen again.
    if (HasBadData() || !m_CgAnim->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            SetCanUITouch(true);
            // Saved, so that it plays once; the rest follows whether it starts or not.
            Screen().StartChat(kFirstWords, {}, true);
            SaveDo(kCutSceneSeen);
            PlayBGM(kMusic);
            Screen().ShowUI(true);
        });
    });
}

}  // namespace Hollowmere
