#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Engine {

class DataCheck;
class TypeInfo;
template <class T>
class Type;

/// A behaviour on a node. To use a class in scene data, give it a `Describe` and register it (engine/scene/type.h).
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// The node's name.
    const std::string& Name() const;
    /// The name the class was registered under; empty for one that was not.
    std::string_view TypeName() const;
    const TypeInfo* GetTypeInfo() const { return m_Type; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    bool IsRunning() const { return m_IsRunning; }
    /// Shows or hides the whole node.
    void SetActive(bool active) const;
    /// Whether a field could not be read, or `Check` found fault with the data.
    bool HasBadData() const { return m_HasBadData; }

    /// A sibling component. Defined in node.h.
    template <class T>
    T* Get() const;

    /// A delayed call that this component owns (engine/time/delay.h).
    void Delay(float seconds, Action action, Clock clock = Clock::Game) const;
    void DelayFrames(int frames, Action action) const;

    /// After the whole scene's fields are read, before any other hook, active or not. Reports data it cannot use.
    virtual void Check(DataCheck&) const {}
    /// After `Check`, for the whole scene, active or not: the place to wire listeners or note rest poses.
    virtual void OnLoaded() {}
    /// Once, when the node is first active in the tree.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame in which the component runs.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnPause(bool /*paused*/) {}
    /// For a class with a per-frame hook: real seconds until that hook would next do anything by itself, with no
    /// input and nothing else changing (see `Runtime::SecondsUntilDue`); 0, every frame, unless it says otherwise.
    virtual double SecondsUntilDue() const { return 0; }
    /// Only for a component whose `OnCreate` has run.
    virtual void OnDestroy() {}

    /// Makes a `T` that is on no node yet. Only classes that override a per-frame hook are visited each frame.
    template <class T>
    static std::unique_ptr<Component> Make() {
        using Inherited = void (Component::*)();
        constexpr bool isIdle = requires {
            requires std::same_as<decltype(&T::OnUpdate), Inherited>;
            requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
            requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
        };
        std::unique_ptr<Component> made(new T());
        made->m_Ticks = !isIdle;
        return made;
    }

private:
    friend class Node;
    friend class Tree;
    friend class SceneBuilder;

    const TypeInfo* m_Type = nullptr;
    bool m_IsEnabled = true;
    bool m_IsRunning = false;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_Ticks = false;
    bool m_HasBadData = false;
};

}  // namespace Engine
