#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// Numbers or words sewn, painted or written on something in a room that can be turned over: turned over, the node
/// flips itself back about its own middle, so that it keeps its place in the mirrored picture and still reads the
/// right way up. It follows the drawn picture, so the flip falls at the middle of the turn, where the room is seen edge
/// on. Beside `TurnedLook`, which swaps whole pictures, this keeps one picture and turns only what must be read.
class ReadsUpright : public Component {
public:
    static void Describe(Type<ReadsUpright>& type);

    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }
    /// Only while it reads wrongly mirrored.
    double SecondsUntilDue() const override;

private:
    void Follow();
};

}  // namespace Hollowmere
