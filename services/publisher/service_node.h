#pragma once

#include <string_view>

#include "core/scene/scene_objects.h"
#include "engine/global.h"
#include "engine/scene/node.h"

/// The one component `T`, made on first use on a lasting node at that path, which is made too when it is missing.
template <class T>
T& ServiceOnNode(std::string_view path) {
    Engine::Ref<T>& instance = Engine::Global<Engine::Ref<T>>();
    if (!instance) instance = SceneObjects::FindSceneObject(path, true, true)->GetOrAdd<T>();
    return *instance.Get();
}
