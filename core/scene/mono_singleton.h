#pragma once

#include <string_view>
#include <type_traits>

#include "core/util/singleton.h"
#include "core/util/type_name.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

// Components with one instance, made on first use. A class says where it lands with a public
//
//     static constexpr MonoSingletonAttribute kPlacement{"V_SDK/PGS"};
//
// of its own family, and otherwise lands on "[MonoSingelton]/<class name>". There are two families, the game's and
// the maker's (`Velmora::Core`); they differ in what happens once the instance is destroyed.

struct MonoSingletonAttribute {
    std::string_view PathInHierarchy;
    bool DontDestroy = true;
};

namespace SingletonDetail {

/// With no placement, the default one.
Engine::Node* NodeFor(const std::type_info& type, const MonoSingletonAttribute* placement);

template <class T>
struct Slot {
    Engine::Ref<T> mInstance;
    /// There is an instance that nobody has disposed of, or there was.
    bool isClaimed = false;
};

template <class Attribute>
struct Creator {
    /// Adopts a `T` of the scene or makes one. Null while the engine stops.
    template <class T>
    static T* CreateMonoSingleton() {
        if (Engine::Runtime::Current().IsStopping()) return nullptr;
        T* instance = Engine::Node::Root()->GetInChildren<T>();
        if (!instance) instance = NodeFor(typeid(T), PlacementOf<T>())->template Add<T>();
        static_cast<ISingleton*>(instance)->OnSingletonInit();
        return instance;
    }

    template <class T>
    static const MonoSingletonAttribute* PlacementOf() {
        if constexpr (requires { requires std::is_same_v<decltype(T::kPlacement), const Attribute>; }) {
            return &T::kPlacement;
        } else {
            return nullptr;
        }
    }
};

}  // namespace SingletonDetail

using MonoSingletonCreator = SingletonDetail::Creator<MonoSingletonAttribute>;

/// Holds the instance of a component that implements `ISingleton` without deriving from `MonoSingleton`.
template <class T, class Creator = MonoSingletonCreator>
struct MonoSingletonProperty {
    static T* Instance() {
        Engine::Ref<T>& instance = Engine::Global<SingletonDetail::Slot<T>>().mInstance;
        if (!instance) instance = Creator::template CreateMonoSingleton<T>();
        return instance;
    }

    static void Dispose() {
        Engine::Ref<T>& instance = Engine::Global<SingletonDetail::Slot<T>>().mInstance;
        if (instance) Engine::Destroy(instance->GetNode());
        instance = nullptr;
    }
};

/// The game's family: a destroyed instance is replaced at the next use.
template <class T>
class MonoSingleton : public Engine::Component, public ISingleton {
public:
    static T* Instance() { return MonoSingletonProperty<T>::Instance(); }
    void OnSingletonInit() override {}
    virtual void Dispose() { Engine::Destroy(GetNode()); }
};

namespace Velmora::Core {

struct MonoSingletonAttribute : ::MonoSingletonAttribute {
    constexpr MonoSingletonAttribute(std::string_view pathInHierarchy, bool dontDestroy = true)
        : ::MonoSingletonAttribute{pathInHierarchy, dontDestroy} {}
};

using MonoSingletonCreator = SingletonDetail::Creator<MonoSingletonAttribute>;
template <class T>
using MonoSingletonProperty = ::MonoSingletonProperty<T, MonoSingletonCreator>;

/// The maker's family: only `Dispose` makes way for a new instance. Any other destruction is taken for the end of
/// the program, and `Instance` then goes on giving the destroyed component.
template <class T>
class MonoSingleton : public Engine::Component, public ISingleton {
public:
    static T* Instance() {
        auto& slot = Engine::Global<SingletonDetail::Slot<T>>();
        if (!slot.isClaimed) {
            slot.mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
            slot.isClaimed = true;
        }
        return slot.mInstance.operator->();
    }

    void OnSingletonInit() override {}

    virtual void Dispose() {
        if (IsDestroyed()) return;
        Engine::Global<SingletonDetail::Slot<T>>() = {};
        // At once, or a use later in this frame would adopt the doomed component and never get another.
        Engine::DestroyNow(GetNode());
    }
};

}  // namespace Velmora::Core

/// A component that a designer places in the scene. Further copies remove themselves.
template <class T>
class SingletonSceneComponent : public Engine::Component {
public:
    /// Never null: a missing component is reported and made.
    static T* Instance() {
        Engine::Ref<T>& instance = Engine::Global<SingletonDetail::Slot<T>>().mInstance;
        if (!instance) instance = Engine::Node::Root()->GetInChildren<T>();
        if (!instance) {
            const std::string name = FullTypeName(typeid(T));
            Engine::LogError("{}is nothing", name);
            instance = Engine::Node::Create(name)->Add<T>();
        }
        return instance;
    }

    void OnCreate() override { CheckInstance(); }

protected:
    bool CheckInstance() {
        if (this == Instance()) return true;
        Engine::Destroy(this);
        return false;
    }
};
