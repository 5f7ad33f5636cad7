#include "engine/render/mesh/MeshData.h"

namespace Tovemark::Engine {

std::uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal) {
    vertices.push_back({.position = position, .normal = Normalized(normal), .region = static_cast<float>(regionCount)});
    return vertices.size() - 1;
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 facing =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    const float agreement = glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal);
    if (std::abs(agreement) > 1e-9f) {
        indices.insert(indices.end(), {a, agreement > 0 ? b : c, agreement > 0 ? c : b});
    }
}

void MeshData::JoinRows(std::size_t rows, std::size_t columns) {
    const std::size_t first = vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::size_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const std::uint32_t base = vertices.size();
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertex.region += vertex.region == MeshVertex::NO_INK ? 0 : static_cast<float>(regionCount);
        vertices.push_back(vertex);
    }
    regionCount += other.regionCount;

    const bool mirrored = glm::determinant(placement) < 0;
    for (std::size_t i = 0; i < other.indices.size(); ++i) {
        indices.push_back(base + other.indices[mirrored ? other.indices.size() - 1 - i : i]);
    }
}

} // namespace Tovemark::Engine
