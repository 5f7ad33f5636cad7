/*
 * Keeps a model's triangles in memory and copies them to the GPU when they are first asked for.
 * Sub-meshes share one list of vertices and one of indices, each owning a range of the latter.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/ReadAhead.h"
#include "engine/render/mesh/MeshReader.h"

namespace Tovemark::Engine {

// The shaders take an instance as a row of Vec4s, 96 / 16 = 6 of them, so the size of MeshInstance
// must stay a multiple of 16 bytes.
Mesh::Mesh()
    : m_geometry({Attribute::Float3, Attribute::Float3, Attribute::Bytes4, Attribute::Float1},
                 std::vector(sizeof(MeshInstance) / sizeof(Vec4), Attribute::Float4)) {}

Mesh::Mesh(const MeshData& data) : Mesh() {
    AddSubMesh(data);
}

void Mesh::LoadData(const DataNode& data, ReadContext& context) {
    if (const auto* prepared = ReadAhead::Preparation<std::vector<MeshData>>()) {
        std::ranges::for_each(*prepared, [this](const MeshData& subMesh) { AddSubMesh(subMesh); });
        return;
    }
    for (const MeshData& subMesh : ReadMesh(data, context)) {
        AddSubMesh(subMesh);
    }
}

void Mesh::AddSubMesh(const MeshData& data) {
    // Has to come before Append, while the index count is still where this part begins.
    m_subMeshes.push_back({m_data.indices.size(), data.indices.size()});
    m_data.Append(data);

    Vec3 min = m_data.vertices.empty() ? Vec3(0) : m_data.vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : m_data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Half the diagonal of the box around all parts so far: a box of 2 by 4 by 4 has a diagonal of
    // 6 and a radius of 3.
    m_center = (min + max) / 2.f;
    m_radius = glm::distance(min, max) / 2;
}

Geometry& Mesh::OnGpu() const {
    // The upload happens once, so all sub-meshes must be in by then.
    if (!std::exchange(m_uploaded, true)) {
        m_geometry.SetVertices(m_data.vertices);
        m_geometry.SetIndices(m_data.indices);
    }
    return m_geometry;
}

std::size_t Mesh::MemorySize() const {
    return MemoryOf(sizeof(*this), m_data.vertices, m_data.indices, m_subMeshes);
}

} // namespace Tovemark::Engine
