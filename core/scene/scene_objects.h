#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// Finding and making the nodes that managers live on.
namespace SceneObjects {

/// Follows a path of names parted by "/". The first name is that of any active node; each further one is a child.
/// With `build`, missing nodes are made, and a newly made first one survives scene loads if `dontDestroy` is set.
Engine::Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy);

/// Lets a top-level node stay when another scene replaces the present one.
Engine::Node* KeepAcrossSceneLoads(Engine::Node* node);
bool SurvivesSceneLoads(const Engine::Node* node);

/// The node that the boot sequence runs on. Until one is set, a node of its own stands for it.
Engine::Node* GameRoot();
void SetGameRoot(Engine::Node* node);

}  // namespace SceneObjects
