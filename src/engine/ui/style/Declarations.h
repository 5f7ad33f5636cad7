#pragma once

#include "engine/ui/style/Style.h"

namespace Tovemark::Engine {

/// Reads "name: value; name: value", spelling out shorthands. The node's text is read and its line is that of the
/// first character. Throws ContentError.
std::vector<StyleDeclaration> ParseDeclarations(const DataNode& text, ReadContext& context);

} // namespace Tovemark::Engine
