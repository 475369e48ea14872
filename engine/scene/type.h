#pragma once

#include <algorithm>
#include <array>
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
//         type.Extends<LockBase>().Field<&LanternLock::m_Key>().Operation("Btn_Shake", &LanternLock::Btn_Shake);
//     }
//
// A field is read under its member's name. Where the data calls it otherwise, name it: `.Field("m_maxKey",
// &C::m_MaxKey)`.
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
    /// Where the member is in `object`, which is as for `FieldReader`.
    using FieldLocator = std::function<const void*(const void* object)>;

    struct FieldInfo {
        std::string_view name;
        FieldReader read;
        FieldLocator locate;  ///< empty for a field read by code of its own
        const std::type_info* memberType = nullptr;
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
    /// The name that data gives the member at `member` in `object`, from the nearest type that has it as a field.
    /// Throws `std::logic_error` if it is no field: see `FieldNameOf`.
    std::string_view FieldName(const void* object, const void* member, const std::type_info& memberType) const;

protected:
    void AddField(std::string_view name, FieldReader read, FieldLocator locate = {},
                  const std::type_info* memberType = nullptr);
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

template <class Owner, class Member>
TypeInfo::FieldLocator LocatorOf(Member Owner::*member) {
    return [member](const void* object) -> const void* { return &(static_cast<const Owner*>(object)->*member); };
}

/// Finds the member's name in a signature that ends "[with auto member = &Ns::Class::m_Key; ...]" (GCC) or
/// "[member = &Ns::Class::m_Key]" (clang).
constexpr std::string_view MemberNameIn(std::string_view signature) {
    constexpr std::string_view kMark = "member = &";
    const std::size_t start = signature.find(kMark);
    if (start == std::string_view::npos) return {};
    const std::string_view path = signature.substr(start, signature.find_first_of(";]", start) - start);
    return path.substr(path.rfind(':') + 1);
}

template <auto member>
constexpr std::string_view SignatureOf() {
    return __PRETTY_FUNCTION__;
}

constexpr bool IsIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !name.empty() && isLetter(name[0]) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

/// The member's name as it is spelt in its class, kept apart from the rest of the signature.
template <auto member>
struct MemberName {
    static constexpr std::string_view kFound = MemberNameIn(SignatureOf<member>());
    static_assert(IsIdentifier(kFound), "cannot tell the member's name: give it to Field");
    static constexpr auto kLetters = [] {
        std::array<char, kFound.size()> letters{};
        std::ranges::copy(kFound, letters.begin());
        return letters;
    }();
    static constexpr std::string_view kValue{kLetters.data(), kLetters.size()};
};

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

/// Collects the description of `T`. Names must be string literals, or come from the member.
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

    /// A field with the member's own name: `.Field<&Door::m_Key>()`.
    template <auto member>
    requires std::is_member_object_pointer_v<decltype(member)> Type& Field() {
        return Field(Detail::MemberName<member>::kValue, member);
    }

    template <class Member, class Owner>
    Type& Field(std::string_view name, Member Owner::*member) {
        const auto rooted = static_cast<Member Root::*>(static_cast<Member T::*>(member));
        AddField(name, Detail::ReaderOf(rooted), Detail::LocatorOf(rooted), &typeid(Member));
        return *this;
    }

    /// A field that needs code of its own to be read.
    Type& Field(std::string_view name, void (*read)(T& object, const SceneValue& value)) {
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
    using Root = std::conditional_t<kIsComponent, Component, T>;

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

/// The name that data gives `member`, a field of `object` or of a base that `T` describes. Any other member is a
/// programming error, and throws `std::logic_error`.
template <class T, class Member>
std::string_view FieldNameOf(const T& object, const Member& member) {
    using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    return TypeOf<T>().FieldName(static_cast<const Root*>(&object), &member, typeid(Member));
}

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
