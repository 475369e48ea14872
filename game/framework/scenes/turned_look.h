#pragma once

#include <vector>

#include "game/framework/game_base.h"

namespace Hollowmere {

/// Pictures of a room that are seen only one way up: those in `m_Upright` while the room stands upright, those in
/// `m_Turned` while it is turned over. Numbers and chalked marks read wrongly mirrored, and what the turn brings out
/// can be drawn plainly for it alone. The look follows the drawn picture rather than the saved state, so the change
/// falls at the middle of the turn, where the room is seen edge on, and a room opened turned over has it at once. The
/// node it stands on must stay active, and no other hotspot or lock may show or hide the nodes listed.
class TurnedLook : public Component {
public:
    static void Describe(Type<TurnedLook>& type);

    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }
    /// Only while the look is not yet the one that the picture's way up asks for.
    double SecondsUntilDue() const override;

    std::vector<Node*> m_Upright, m_Turned;

private:
    bool IsTurned() const;
    void Follow();
};

}  // namespace Hollowmere
