/*
 * Creates the node that carries a content manager and keeps it across scene loads; a namesake that
 * is inactive in the tree leaves the plain name available.
 */
#include "game/data/content/content_manager.h"

#include "core/scene/scene_objects.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Hollowmere {

Node* MakeManagerNode(std::string_view className, bool replacesLostOne) {
    if (replacesLostOne) LogWarning(" {} is NUll", className);
    std::string name(className);
    const Node* namesake = Node::Root()->FindDescendant(name);
    if (namesake && namesake->IsActiveInTree()) name += std::to_string(Random::Range(0, 1000));
    return SceneObjects::KeepAcrossSceneLoads(Node::Create(name));
}

}  // namespace Hollowmere
