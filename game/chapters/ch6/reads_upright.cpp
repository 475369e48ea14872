/*
 * Negates a node's own vertical scale when its world scale is negative, which keeps it upright
 * under a flipped parent.
 */
#include "game/chapters/ch6/reads_upright.h"

#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6ReadsUpright);

void C6ReadsUpright::Describe(Type<C6ReadsUpright>&) {}

void C6ReadsUpright::Follow() {
    Node* node = GetNode();
    if (node->WorldScale().y >= 0) return;
    const Vec2 scale = node->Scale();
    node->SetScale({scale.x, -scale.y});
}

}  // namespace Hollowmere
