/*
 * Shows a scene over its room until it has once been seen to the end. `Play` activates the node
 * and puts the HUD away; `End` hides the node behind black, fades back, and only then saves the
 * key and starts the music and first words. A player who leaves before that fade is over therefore
 * gets the scene again.
 */
#include "game/framework/scenes/cut_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

/// Lets the room open its HUD first, which the scene then hides.
constexpr float kHideHudDelay = 0.1f;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(CutScene);

void CutScene::Describe(Type<CutScene>& type) {
    type.Extends<GameBase>()
        .Field<&CutScene::m_SeenKey>()
        .Field<&CutScene::m_ChatId>()
        .Field<&CutScene::m_Music>()
        .Operation("Play", &CutScene::Play)
        .Operation("End", &CutScene::End);
}

void CutScene::Check(DataCheck& check) const {
    check.Require(!m_SeenKey.empty(), "needs the key that it saves once seen");
    const MPanelBase* room = GetNode()->GetInParents<MPanelBase>();
    check.Require(!room || room->m_OpenChatID.empty(), "its room's first words must be its own, to follow the scene");
}

void CutScene::Play() {
    // The node's active state tells whether the scene is playing, so it must start out inactive;
    // `End` tests the same state to ignore a repeated call.
    if (HasBadData() || GetNode()->IsActive()) return;
    if (IsDo(m_SeenKey)) {
        if (!m_ChatId.empty()) Screen().StartChatReporting(m_ChatId);
        return;
    }
    SetActive(true);
    HideTopText();
    Delay(kHideHudDelay, [] { Screen().ShowUI(false); });
}

void CutScene::End() {
    if (HasBadData() || !GetNode()->IsActive()) return;
    Screen().ShowBlack(0, [this] {
        SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            Screen().ShowUI(true);
            SaveDo(m_SeenKey);
            if (!m_Music.empty()) PlayBGM(m_Music);
            if (!m_ChatId.empty()) Screen().StartChatReporting(m_ChatId);
        });
    });
}

}  // namespace Hollowmere
