#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_value.h"

// How a class shows itself to scene data. In its header:
//
//     static void Describe(Type<LanternLock>& type);
//
// and in its source file, which alone includes this header:
//
//     REGISTER_COMPONENT(LanternLock);
//     void LanternLock::Describe(Type<LanternLock>& type) {
//         type.Extends<LockBase>().Field("m_Key", &LanternLock::m_Key).Operation("Btn_Shake", &LanternLock::Btn_Shake);
//     }
//
// A class that adds nothing needs no `Describe`. A plain record has a `Describe` and is not registered.

namespace Engine {

/// The fields and operations of a component or record, by name.
class TypeInfo {
public:
    /// `object` is a `Component*` for components, else a pointer to the record.
    using FieldReader = std::function<void(void* object, const SceneValue& value)>;
    /// Reads the arguments, throwing if they do not fit, and gives the call.
    using Binder = std::function<Action(Component* target, const std::vector<SceneValue>& args)>;

    struct FieldInfo {
        std::string_view name;
        FieldReader read;
    };
    struct OperationInfo {
        std::string_view name;
        std::size_t arity;
        Binder bind;
    };

    void ReadField(void* object, std::string_view name, const SceneValue& value) const;
    void ReadRecord(void* object, const SceneValue& value) const;
    bool HasOperation(std::string_view name) const;
    /// Takes the first overload that fits the arguments.
    Action Bind(Component* target, std::string_view operation, const std::vector<SceneValue>& args) const;

protected:
    void AddField(std::string_view name, FieldReader read);
    void AddOperation(std::string_view name, std::size_t arity, Binder bind);

    const TypeInfo* m_Base = nullptr;

private:
    std::vector<FieldInfo> m_Fields;
    std::vector<OperationInfo> m_Operations;
};

namespace Detail {

template <class T>
T* DescribedClass(void (*)(Type<T>&));

// These depend on the member's type only, so that all components share their instantiations.

template <class Owner, class Member>
TypeInfo::FieldReader ReaderOf(Member Owner::*member) {
    return [member](void* object, const SceneValue& value) { Read(value, static_cast<Owner*>(object)->*member); };
}

template <class... Params, class Method>
TypeInfo::Binder BinderOf(Method method) {
    return [method](Component* target, const std::vector<SceneValue>& args) -> Action {
        std::tuple<std::conditional_t<std::is_same_v<Params, std::string_view>, std::string, Params>...> values;
        std::apply([next = args.begin()](auto&... value) mutable { (Read(*next++, value), ...); }, values);
        return [target, method, values] {
            std::apply([&](const auto&... value) { (target->*method)(value...); }, values);
        };
    };
}

}  // namespace Detail

/// The description of `T`, or of its nearest base that has one.
template <class T>
const TypeInfo& TypeOf() {
    using Described = std::remove_pointer_t<decltype(Detail::DescribedClass(&T::Describe))>;
    if constexpr (std::is_same_v<Described, T>) {
        static const Type<T> type = [] {
            Type<T> described;
            T::Describe(described);
            return described;
        }();
        return type;
    } else {
        return TypeOf<Described>();
    }
}

/// Collects the description of `T`. Names must be string literals.
template <class T>
class Type : public TypeInfo {
    static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;

public:
    Type() {
        if constexpr (kIsComponent && !std::is_same_v<T, Component>) m_Base = &TypeOf<Component>();
    }

    template <class Base>
    Type& Extends() {
        static_assert(kIsComponent && std::is_base_of_v<Base, T>);
        m_Base = &TypeOf<Base>();
        return *this;
    }

    template <class Member, class Owner>
    Type& Field(std::string_view name, Member Owner::*member) {
        using Root = std::conditional_t<kIsComponent, Component, T>;
        AddField(name, Detail::ReaderOf(static_cast<Member Root::*>(static_cast<Member T::*>(member))));
        return *this;
    }

    /// A field that needs code of its own to be read.
    Type& Field(std::string_view name, void (*read)(T& object, const SceneValue& value)) {
        using Root = std::conditional_t<kIsComponent, Component, T>;
        AddField(name, [read](void* object, const SceneValue& value) {
            read(*static_cast<T*>(static_cast<Root*>(object)), value);
        });
        return *this;
    }

    /// Register each overload by itself: `.Operation("Open", Overload<int>(&Door::Open))`.
    template <class... Params, class Result, class Owner>
    Type& Operation(std::string_view name, Result (Owner::*method)(Params...)) {
        return Add<Params...>(name, static_cast<Result (Component::*)(Params...)>(method));
    }
    template <class... Params, class Result, class Owner>
    Type& Operation(std::string_view name, Result (Owner::*method)(Params...) const) {
        return Add<Params...>(name, static_cast<Result (Component::*)(Params...) const>(method));
    }

private:
    template <class... Params, class Method>
    Type& Add(std::string_view name, Method method) {
        AddOperation(name, sizeof...(Params), Detail::BinderOf<std::decay_t<Params>...>(method));
        return *this;
    }
};

/// Picks one overload of a member function: `Overload<>(&Door::Open)`, `Overload<int>(&Door::Open)`.
template <class... Params>
struct OverloadPicker {
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Params...) const) const {
        return method;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Params...)) const {
        return method;
    }
};
template <class... Params>
inline constexpr OverloadPicker<Params...> Overload;

/// A nested record.
template <class Record>
requires(!std::is_base_of_v<Object, Record> && requires { &Record::Describe; }) void Read(const SceneValue& value,
                                                                                          Record& out) {
    TypeOf<Record>().ReadRecord(&out, value);
}

/// A component class that scene data can name.
struct ComponentClass {
    std::string_view name;
    const std::type_info* id;
    const TypeInfo& (*type)();
    std::unique_ptr<Component> (*make)();

    static bool Register(const ComponentClass& entry);
    static const ComponentClass* Find(std::string_view name);
    static const ComponentClass* Of(const Component& component);
    static std::vector<const ComponentClass*> All();
};

/// Collects what `Component::Check` finds wrong with designer data.
class DataCheck {
public:
    /// Gives `condition` back, so that later checks can depend on it.
    bool Require(bool condition, std::string_view problem) {
        if (!condition) m_Problems.emplace_back(problem);
        return condition;
    }
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    std::vector<std::string> m_Problems;
};

}  // namespace Engine

/// Lets scene data name the class. Use it once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Class)                                                               \
    [[maybe_unused]] static const bool kRegistered##Class = ::Engine::ComponentClass::Register( \
        {#Class, &typeid(Class), &::Engine::TypeOf<Class>, &::Engine::Component::Make<Class>})
