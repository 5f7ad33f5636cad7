/*
 * Tests a point against the triangles of a vector image. The triangles are extracted at the first
 * test, scaled to the unit rectangle and kept by the image's instance id, so later changes to the
 * same image are not picked up.
 */
#include "game/content/VectorImageExtensions.h"

#include "engine/core/Log.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

VectorImageExtensions::MeshData ExtractMesh(const VectorImage& image) {
    VectorImageExtensions::MeshData mesh;
    if (image.Outlines().empty()) {
        Log::Error("Could not access VectorImage vertices or indices fields.");
    } else if (image.Indices().empty()) {
        Log::Error("Could not get vertices or indices from VectorImage.");
    } else if (image.Size().x == 0 || image.Size().y == 0) {
        Log::Error("Could not access VectorImageVertex position field.");
    } else {
        mesh.Indices = image.Indices();
        for (const Vec2& vertex : image.Vertices()) {
            // Divides each axis by its size: (50, 10) in a 100 by 40 image becomes (0.5, 0.25).
            mesh.Vertices.push_back(vertex / image.Size());
        }
    }
    return mesh;
}

} // namespace

bool VectorImageExtensions::OverlapsPoint(const VectorImage& image, Vec2 uv) {
    if (uv.x != Clamp01(uv.x) || uv.y != Clamp01(uv.y)) {
        return false;
    }
    const auto& [vertices, indices] = GetMeshData(image);
    // The bound skips an incomplete last triangle: of 7 indices, 6 are used.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (IsPointInTriangle(uv, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]])) {
            return true;
        }
    }
    return indices.empty();
}

const VectorImageExtensions::MeshData& VectorImageExtensions::GetMeshData(const VectorImage& image) {
    // The empty result of a failed extraction is stored too, so it is not tried again.
    const auto [entry, isNew] = meshCache.try_emplace(image.InstanceId());
    if (isNew) {
        entry->second = ExtractMesh(image);
    }
    return entry->second;
}

bool VectorImageExtensions::IsPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Accepting all signs positive or all negative makes the test work for either winding. For p
    // (0.25, 0.25) in (0,0), (1,0), (0,1) the values are 0.25, 0.5 and 0.25, so p is inside.
    const auto [least, greatest] = std::minmax({Sign(p, a, b), Sign(p, b, c), Sign(p, c, a)});
    return least >= 0 || greatest <= 0;
}

} // namespace Tovemark::Games::Brantlow::ORM
