/*
 * Turns the compiler's type names into readable dotted ones, the short form being cut from the
 * full one.
 */
#include "engine/core/TypeName.h"

#include "engine/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tovemark::Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from '<' skips dots in template arguments: "A.List<B.C>" gives "List<B.C>".
    // Without any dot, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Tovemark::Engine
