#include "core/scene/mono_singleton.h"

#include "core/scene/scene_objects.h"

namespace SingletonDetail {

Engine::Node* NodeFor(const std::type_info& type, const MonoSingletonAttribute* placement) {
    using namespace SceneObjects;
    if (!placement) return FindSceneObject("[MonoSingelton]/" + ShortTypeName(type), true, true);
    if (Engine::Node* node = FindSceneObject(placement->PathInHierarchy, true, placement->DontDestroy)) return node;

    Engine::Node* node = Engine::Node::Create("Singleton of " + ShortTypeName(type));
    return placement->DontDestroy ? KeepAcrossSceneLoads(node) : node;
}

}  // namespace SingletonDetail
