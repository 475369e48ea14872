#pragma once

#include <string>

#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The church, whose picture sequence of the night is played when the scene calls `PlayCg` and ends with its last
/// frame's `CGEnd`, which hands over to the vicar's words. With `m_CgSeenName` set, the sequence is saved as seen
/// only at its end, and until then plays at every call: a player who leaves during it sees it again.
class M7CChurch : public MPanelBase {
public:
    static void Describe(Type<M7CChurch>& type);

    void Check(DataCheck& check) const override;
    /// Fades to black, then shows the sequence over the room with its own tune, the HUD, the bag and the top text put
    /// away; the bag and the HUD take no touches until the sequence ends.
    void PlayCg();
    /// Cuts to black, puts the sequence away and fades back to the room with its part's tune (part 2's with no root
    /// above), its HUD and touches, and the vicar's words, which come once.
    void CGEnd();

    Node* m_CgAnim = nullptr;
    std::string m_CgSeenName;  ///< saved once the sequence has ended; none lets it play at every call
};

}  // namespace Hollowmere
