/*
 * Looks up fields, operations and component classes by name for scene data. `TypeInfo` searches
 * its own entries first and then follows `m_Base`, so a derived class's field hides a base field
 * of the same name. `ComponentClass` keeps the registered classes in one registry, found by name
 * or by C++ type.
 */
#include "engine/scene/type.h"

#include <typeindex>
#include <unordered_map>

#include <fmt/core.h>

namespace Engine {
namespace {

/// Filled before `main` and constant from then on.
struct Registry {
    // `byType` points at entries in this map, which stay in place as others are added.
    std::map<std::string_view, ComponentClass> byName;
    std::unordered_map<std::type_index, const ComponentClass*> byType;
};

// Built on first use, so registrations made during static initialisation work in whatever order
// the source files are initialised.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeInfo::AddField(std::string_view name, FieldReader read, FieldLocator locate,
                        const std::type_info* memberType) {
    m_Fields.push_back({name, std::move(read), std::move(locate), memberType});
}

void TypeInfo::AddOperation(std::string_view name, std::size_t arity, Binder bind) {
    m_Operations.push_back({name, arity, std::move(bind)});
}

void TypeInfo::ReadField(void* object, std::string_view name, const SceneValue& value) const {
    for (const TypeInfo* type = this; type; type = type->m_Base) {
        const auto field = std::ranges::find(type->m_Fields, name, &FieldInfo::name);
        if (field == type->m_Fields.end()) continue;
        try {
            return field->read(object, value);
        } catch (const SceneError& error) {
            // Each level puts its name in front: if field `b` inside record `a` fails with "bad",
            // the message becomes "b: bad", then "a: b: bad".
            throw SceneError(fmt::format("{}: {}", name, error.what()));
        }
    }
    throw SceneError(fmt::format("unknown field '{}'", name));
}

// Fields the data leaves out keep their values, and those read before a failure stay written.
void TypeInfo::ReadRecord(void* object, const SceneValue& value) const {
    for (const auto& [name, entry] : value.AsRecord()) ReadField(object, name, entry);
}

std::string_view TypeInfo::FieldName(const void* object, const void* member, const std::type_info& memberType) const {
    for (const TypeInfo* type = this; type; type = type->m_Base) {
        for (const FieldInfo& field : type->m_Fields) {
            // The type tells a record field from the first member inside it, which has the same address.
            if (field.locate && *field.memberType == memberType && field.locate(object) == member) return field.name;
        }
    }
    throw std::logic_error(fmt::format("a member of type {} is no field of this class", memberType.name()));
}

// Looks at the name alone, so `Bind` can still fail on the arguments.
bool TypeInfo::HasOperation(std::string_view name) const {
    return std::ranges::count(m_Operations, name, &OperationInfo::name) > 0 || (m_Base && m_Base->HasOperation(name));
}

Action TypeInfo::Bind(Component* target, std::string_view name, const std::vector<SceneValue>& args) const {
    // Stays the reason if no overload has this many arguments; otherwise the last overload tried
    // supplies it.
    std::string reason = fmt::format("it does not take {} argument(s)", args.size());
    for (const TypeInfo* type = this; type; type = type->m_Base) {
        for (const OperationInfo& operation : type->m_Operations) {
            if (operation.name != name || operation.arity != args.size()) continue;
            try {
                // Arguments are read now, so bad ones fail here and not when the action runs. A
                // failure moves on to the next overload, then to the base.
                return operation.bind(target, args);
            } catch (const SceneError& error) {
                reason = error.what();
            }
        }
    }
    throw SceneError(fmt::format("cannot call '{}': {}", name, reason));
}

bool ComponentClass::Register(const ComponentClass& entry) {
    const auto [place, isNew] = TheRegistry().byName.emplace(entry.name, entry);
    if (!isNew) throw std::logic_error(fmt::format("two components are registered as '{}'", entry.name));
    // Points at the map's copy, because `entry` may be a temporary. The `true` returned below lets
    // a static variable's initialiser make the call.
    TheRegistry().byType.emplace(*entry.id, &place->second);
    return true;
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

// Goes by the object's actual class: an unregistered class gives null even if its base is
// registered.
const ComponentClass* ComponentClass::Of(const Component& component) {
    const auto found = TheRegistry().byType.find(typeid(component));
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

// Sorted by name, as the map is.
std::vector<const ComponentClass*> ComponentClass::All() {
    std::vector<const ComponentClass*> all;
    for (const auto& [name, entry] : TheRegistry().byName) all.push_back(&entry);
    return all;
}

}  // namespace Engine
