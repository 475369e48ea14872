#pragma once

#include <string>

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// A room where its chapter opens with a cut scene. Until the scene has once been seen to its end, every opening of
/// the room plays it over the room with the top text put away and, a moment later, the scene's own tune and no HUD;
/// its last frame calls `CGEnd`, which cuts to black, fades back to the room and gives back the room's first words
/// (saved, so that they come once), the chapter's tune and the HUD. The publisher's channel never shows most cut
/// scenes: there the key is saved and the words start at the first opening.
class MCutScenePanelBase : public MPanelBase {
public:
    /// What tells one chapter's opening from another's.
    struct Opening {
        std::string seenKey;     ///< saved once the scene has ended
        std::string firstWords;  ///< the room's first words, after the scene
        std::string music;       ///< the chapter's tune, after the scene
        std::string sceneMusic;  ///< the scene's own; none when empty
        bool isShownOnEveryChannel = false;
    };

    static void Describe(Type<MCutScenePanelBase>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// The cut scene's last frame calls it. A second call from the same showing changes nothing.
    void CGEnd();

    Node* m_CgAnim = nullptr;  ///< kept inactive by the scene; shown while the cut scene plays

protected:
    explicit MCutScenePanelBase(Opening opening) : m_Opening(std::move(opening)) {}

    const Opening& Words() const { return m_Opening; }
    /// At each opening once the scene has been seen.
    virtual void OnOpenAfterScene() {}
    /// As the scene is shown over the room.
    virtual void OnSceneShown() {}
    /// A moment after the scene is shown, once the chapter has started its own tune: the scene's tune, no HUD.
    virtual void PutAwayForScene();
    /// After the fade back: the first words, the key, the chapter's tune and the HUD.
    virtual void BackToRoom();

private:
    Opening m_Opening;
};

}  // namespace Hollowmere
