#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/gpu/Geometry.h"
#include "engine/render/mesh/MeshData.h"

namespace Tovemark::Engine {

/// A model: coloured parts merged into one set of triangles. It is authored as a part, a list of parts, or a map with
/// `parts` or with `subMeshes`, a list of such lists.
class Mesh : public Asset {
public:
    struct SubMesh {
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    Mesh();
    explicit Mesh(const MeshData& data);

    const MeshData& Data() const { return m_data; }
    const std::vector<SubMesh>& SubMeshes() const { return m_subMeshes; }
    /// A sphere that holds it.
    Vec3 Center() const { return m_center; }
    float Radius() const { return m_radius; }

    /// For drawing only: it needs the device. Its instances are MeshInstances.
    Geometry& OnGpu() const;
    std::size_t MemorySize() const override;

private:
    void LoadData(const DataNode& data, ReadContext& context) override;
    void AddSubMesh(const MeshData& data);

    MeshData m_data;
    std::vector<SubMesh> m_subMeshes;
    Vec3 m_center{0};
    float m_radius = 0;
    mutable Geometry m_geometry;
    mutable bool m_uploaded = false;
};

/// One placement of a mesh, as the shaders take it.
struct MeshInstance {
    Mat4 matrix{1};
    /// The alpha is how much it is shaded.
    Vec4 tint{1};
    /// Instances with the same number are not outlined against each other.
    float outlineId = 0;
    float ink = 1;
    float wiggle = 0;
    float wigglePhase = 0;
};

} // namespace Tovemark::Engine
