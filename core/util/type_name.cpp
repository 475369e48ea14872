/*
 * Makes readable type names from run-time type information.
 */
#include "core/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

std::string FullTypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free; on failure it is null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Engine::ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' ignores dots in template arguments: "A.B<C.D>" gives
    // "B<C.D>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}
