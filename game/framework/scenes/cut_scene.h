#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// A cut scene that plays over its room the first time the room opens, with the HUD put away, and then the room's
/// first words. The room calls `Play` at each opening (from its `m_CompleteMPanelBase`), and the scene's clip calls
/// `End` at its last frame. A room with a cut scene leaves its own entry dialogue to it, so that the words wait.
class CutScene : public GameBase {
public:
    static void Describe(Type<CutScene>& type);

    void Check(DataCheck& check) const override;
    /// Shows the scene unless it has been seen; once it has, only starts the first words if they are still unread.
    void Play();
    void End();

    std::string m_SeenKey;
    std::string m_ChatId;  ///< the first words, after the scene
    std::string m_Music;   ///< what the room plays once the scene is over; nothing when empty
};

}  // namespace Hollowmere
