#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// The button that turns the current room upside down, and back.
class OverturnBase : public Component {
public:
    static void Describe(Type<OverturnBase>& type);

    void OnClickHandstand() { AnimHandstand(); }
    /// Shows the button if the player has the doll and the room can be turned.
    void SetHandstand();
    /// Hides the button, or else makes button and picture match the room's saved state.
    void ResetHandstand(bool isHide);
    void AnimHandstand();

    Image* m_BgImage = nullptr;  ///< what is flipped, with all that stands on it
};

}  // namespace Hollowmere
