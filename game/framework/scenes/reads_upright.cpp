/*
 * Negates a node's own vertical scale whenever its world scale is mirrored, so that it still reads
 * upright.
 */
#include "game/framework/scenes/reads_upright.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace Hollowmere {

REGISTER_COMPONENT(ReadsUpright);

void ReadsUpright::Describe(Type<ReadsUpright>&) {}

double ReadsUpright::SecondsUntilDue() const {
    return Time::DueWhile(GetNode()->WorldScale().y < 0);
}

void ReadsUpright::Follow() {
    Node* node = GetNode();
    if (node->WorldScale().y >= 0) return;
    const Vec2 scale = node->Scale();
    // In a room at -1, an own scale of 1 becomes -1, which gives 1 in the world.
    node->SetScale({scale.x, -scale.y});
}

}  // namespace Hollowmere
