#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/global.h"

// Plain objects with one instance, made on first use and kept until the engine stops. Main thread only.
//
//     class PopMgr : public Singleton<PopMgr> {
//         friend SingletonCreator;
//         PopMgr() = default;
//     };
//
// The game's family insists on such a hidden constructor; the maker's (`Velmora::Core`) also takes a public one.

class ISingleton {
public:
    virtual ~ISingleton() = default;
    /// Called once on a new or newly adopted instance, before `Instance` knows it.
    virtual void OnSingletonInit() = 0;
};

struct SingletonCreator {
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        static_assert(!std::is_default_constructible_v<T>, "Non-Public Constructor() not found!");
        std::unique_ptr<T> made(new T());
        static_cast<ISingleton&>(*made).OnSingletonInit();
        return made;
    }
};

/// Holds the instance of a class that implements `ISingleton` without deriving from `Singleton`.
template <class T, class Creator = SingletonCreator>
class SingletonProperty {
public:
    static T& Instance() {
        Slot& slot = Engine::Global<Slot>();
        if (!slot.mInstance) slot.mInstance = slot.made.emplace_back(Creator::template CreateSingleton<T>()).get();
        return *slot.mInstance;
    }

    /// Forgets the instance; the object itself stays valid.
    static void Dispose() { Engine::Global<Slot>().mInstance = nullptr; }

private:
    struct Slot {
        T* mInstance = nullptr;
        std::vector<std::unique_ptr<T>> made;
    };
};

template <class T, class Creator = SingletonCreator>
class Singleton : public ISingleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return SingletonProperty<T, Creator>::Instance(); }
    virtual void Dispose() { SingletonProperty<T, Creator>::Dispose(); }
    void OnSingletonInit() override {}

protected:
    Singleton() = default;
};

namespace Velmora::Core {

using ::ISingleton;

struct SingletonCreator {
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        static_assert(
            requires { new T(); }, "缺少构造函数");
        std::unique_ptr<T> made(new T());
        static_cast<ISingleton&>(*made).OnSingletonInit();
        return made;
    }
};

template <class T>
using SingletonProperty = ::SingletonProperty<T, SingletonCreator>;
template <class T>
using Singleton = ::Singleton<T, SingletonCreator>;

}  // namespace Velmora::Core
