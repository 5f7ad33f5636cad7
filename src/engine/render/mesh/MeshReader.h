#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/render/mesh/MeshData.h"

namespace Tovemark::Engine {

/// Builds one authored part, or a list of them; docs/rendering.md describes the format. Throws ContentError.
MeshData ReadParts(const DataNode& node, ReadContext& context);
/// A mesh's sub-meshes: its text is a part, a list of parts, or a map with `parts` or with `subMeshes`, a list of
/// such lists. Throws ContentError.
std::vector<MeshData> ReadMesh(const DataNode& node, ReadContext& context);
/// The same on a worker, for a text that names no other mesh; nothing for a text that is not a mesh's.
std::optional<std::vector<MeshData>> PrepareMesh(const DataNode& node);

} // namespace Tovemark::Engine
