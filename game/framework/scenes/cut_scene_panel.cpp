#include "game/framework/scenes/cut_scene_panel.h"

#include "core/sdk/channel.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

/// Lets the chapter open its HUD and start its music first, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;

}  // namespace

void MCutScenePanelBase::Describe(Type<MCutScenePanelBase>& type) {
    type.Extends<MPanelBase>().Field<&MCutScenePanelBase::m_CgAnim>().Operation("CGEnd", &MCutScenePanelBase::CGEnd);
}

void MCutScenePanelBase::Check(DataCheck& check) const {
    check.Require(m_CgAnim, "needs its cut scene");
}

void MCutScenePanelBase::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (!m_Opening.isShownOnEveryChannel && V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ) {
        // This channel never shows the cut scene; the words after it come once, as they are saved.
        SaveDo(m_Opening.seenKey);
        Screen().StartChat(m_Opening.firstWords, {}, true);
        PlayBGM(m_Opening.music);
    }
    if (IsDo(m_Opening.seenKey)) return OnOpenAfterScene();

    m_CgAnim->SetActive(true);
    OnSceneShown();
    HideTopText();
    // The delayed call belongs to the room, so it ends with the chapter when the player leaves first.
    Delay(kCutSceneDelay, [this] { PutAwayForScene(); });
}

void MCutScenePanelBase::PutAwayForScene() {
    if (!m_Opening.sceneMusic.empty()) PlayBGM(m_Opening.sceneMusic);
    Screen().ShowUI(false);
}

void MCutScenePanelBase::CGEnd() {
    // The cut scene ends once; a second call from its last frame would fade the screen again.
    if (HasBadData() || !m_CgAnim->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] { BackToRoom(); });
    });
}

void MCutScenePanelBase::BackToRoom() {
    // Saved, so that they play once; the rest follows whether they start or not.
    Screen().StartChat(m_Opening.firstWords, {}, true);
    SaveDo(m_Opening.seenKey);
    PlayBGM(m_Opening.music);
    Screen().ShowUI(true);
}

}  // namespace Hollowmere
