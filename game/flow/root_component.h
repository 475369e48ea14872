#pragma once

#include "core/scene/scene_objects.h"
#include "engine/global.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// The one `T` on the game's root node, added when it is first asked for.
template <class T>
T& RootComponent() {
    struct Slot {
        Ref<T> component;
    };
    Ref<T>& component = Global<Slot>().component;
    if (!component) component = SceneObjects::GameRoot()->GetOrAdd<T>();
    return *component;
}

}  // namespace Hollowmere
