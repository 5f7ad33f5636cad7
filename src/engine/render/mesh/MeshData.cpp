/*
 * Builds a triangle mesh and merges meshes into each other. Vertices come first and take the
 * current region; triangles then name them by index. Append puts a moved copy behind what is there
 * and shifts its regions and indices to match.
 */
#include "engine/render/mesh/MeshData.h"

namespace Tovemark::Engine {

std::uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal) {
    // Before the first BeginRegion the count is 0, which is NO_INK.
    vertices.push_back({.position = position, .normal = Normalized(normal), .region = static_cast<float>(regionCount)});
    return vertices.size() - 1;
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 facing =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // A negative sign means that the order runs against the normals, so b and c swap. Normals that
    // cancel out drop the triangle too.
    const float agreement = glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal);
    if (std::abs(agreement) > 1e-9f) {
        indices.insert(indices.end(), {a, agreement > 0 ? b : c, agreement > 0 ? c : b});
    }
}

void MeshData::JoinRows(std::size_t rows, std::size_t columns) {
    const std::size_t first = vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With 4 columns and a first vertex of 10, the first cell becomes the triangles 10,
            // 11, 14 and 11, 15, 14.
            const std::size_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const std::uint32_t base = vertices.size();
    const auto regionOffset = static_cast<float>(regionCount);
    // Parts are appended to their whole several times over; most of those times they stay where they are.
    const bool moves = placement != Mat4(1);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (MeshVertex& vertex : std::span(vertices).subspan(base)) {
        if (moves) {
            vertex.position = placement * Vec4(vertex.position, 1);
            vertex.normal = Normalized(forNormals * vertex.normal);
        }
        vertex.region += vertex.region == MeshVertex::NO_INK ? 0 : regionOffset;
    }
    regionCount += other.regionCount;

    const bool mirrored = glm::determinant(placement) < 0;
    const std::size_t first = indices.size();
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    if (mirrored) {
        // Mirroring turns triangles inside out. Reversing the whole list turns each one back: 0 1
        // 2 3 4 5 becomes 5 4 3 2 1 0.
        std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(first), indices.end());
    }
    for (std::uint32_t& index : std::span(indices).subspan(first)) {
        index += base;
    }
}

} // namespace Tovemark::Engine
