#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/object.h"

namespace V_SDK {

/// The well-known events. Each goes by its member's name; any other text is an event name too.
enum class EventCenterName {
    PlayVideoName,
    PlayInterstitialName,
    RewardComplete,
    RewardClose,
    RewardFail,
    InterstitialClose,
    AdClose,
    PlayAd,
    TopOnEcpm,
    UserInfo,
    LoginOut,
    SwitchAccount,
    IDFA,
    LanguageChanged,
    OnUserDataSignError,
    Ecpm,
    ADSourceName,
    AppLovinAdRevenue,
    InstallReferrer = 19,
};

/// The service layers' event bus. Main thread only.
///
///     EventCenter::AddEvent(this, EventCenterName::LoginOut, [this] { BackToStart(); });
namespace EventCenter {

struct Name {
    Name(EventCenterName name);
    Name(const char* name) : text(name) {}
    Name(std::string name) : text(std::move(name)) {}

    std::string text;
};

/// Any object, known by its address. A scene object's listeners are dropped once it is destroyed.
class Owner {
public:
    Owner(std::nullptr_t) {}
    template <class T>
    Owner(T* object) : m_Address(object), m_IsSceneObject(std::is_base_of_v<Engine::Object, T>) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            m_Object = object;
            m_Address = m_Object.Get();
        }
    }

    bool IsGone() const { return !m_Address || (m_IsSceneObject && !m_Object); }
    bool operator==(const Owner& other) const { return m_Address == other.m_Address; }

private:
    const void* m_Address = nullptr;
    bool m_IsSceneObject = false;
    Engine::Ref<const Engine::Object> m_Object;
};

/// A closure that takes the event's argument (`const std::any&`) or nothing. A plain function has no target.
struct Callback {
    template <class Function>
    Callback(Function function) : hasTarget(!std::is_pointer_v<Function>) {
        if constexpr (std::is_invocable_v<Function>) {
            action2 = std::move(function);
        } else {
            action = std::move(function);
        }
    }

    bool hasTarget;
    std::function<void(const std::any&)> action;
    std::function<void()> action2;
};

/// Refuses a callback without a target.
void AddEvent(Owner owner, const Name& name, Callback callback);
/// Makes this the event's only listener.
void SetEvent(Owner owner, const Name& name, Callback callback);
void RemoveEvent(const Owner& owner);
/// Calls the listeners in the order they were added. One that throws is logged and the rest still run.
void SendEvent(const Name& name, const std::any& argument = {});

}  // namespace EventCenter
}  // namespace V_SDK
