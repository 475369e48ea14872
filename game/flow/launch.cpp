/*
 * Creates a root node that outlives scene changes and adds `GameManager` to it, between the two
 * halves of the services' start-up.
 */
#include "game/flow/launch.h"

#include "core/scene/scene_objects.h"
#include "game/flow/game_manager.h"
#include "services/start_up.h"

namespace Hollowmere {

void Launch() {
    Services::BeforeFirstScene();
    Node* root = SceneObjects::KeepAcrossSceneLoads(Node::Create("GameManager"));
    root->Stretch();
    SceneObjects::SetGameRoot(root);
    root->Add<GameManager>();
    Services::AfterFirstScene();
}

}  // namespace Hollowmere
