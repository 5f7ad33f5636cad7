#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/render/mesh/MeshData.h"

namespace Tovemark::Engine {

/// Builds one authored part, or a list of them; docs/rendering.md describes the format. Throws ContentError.
MeshData ReadParts(const DataNode& node, ReadContext& context);

} // namespace Tovemark::Engine
