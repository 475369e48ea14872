#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/global.h"

namespace QuorSDK {

/// Classes that only some builds carry. Such a build provides them by name before the SDK starts.
template <class Base>
class NamedClasses {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static void Provide(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

    /// Null when the build has no such class.
    static std::unique_ptr<Base> Make(std::string_view name) {
        const auto found = Factories().find(name);
        return found == Factories().end() ? nullptr : found->second();
    }

private:
    static auto& Factories() { return Engine::Global<std::map<std::string, Factory, std::less<>>>(); }
};

}  // namespace QuorSDK
