#pragma once

#include <string>
#include <typeinfo>

/// A type's name with its namespaces joined by dots: "Velmora.Core.TimeMgr".
std::string FullTypeName(const std::type_info& type);
/// The same without the namespaces.
std::string ShortTypeName(const std::type_info& type);
