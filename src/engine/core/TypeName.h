#pragma once

#include <string>
#include <typeinfo>

namespace Tovemark::Engine {

/// The name with its namespaces, dotted: "Tovemark.Engine.Transform".
std::string FullTypeName(const std::type_info& type);

/// The name alone: "Transform".
std::string ShortTypeName(const std::type_info& type);

} // namespace Tovemark::Engine
