#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Tovemark::Engine {

struct MeshVertex {
    /// A region that is outlined against nothing.
    static constexpr float NO_INK = 0;

    Vec3 position{0};
    Vec3 normal{0};
    /// The alpha is how much it is shaded.
    glm::u8vec4 color{255};
    /// Ink is drawn wherever two regions meet on the screen. Each smooth face is one, counted from 1.
    float region = 1;
};

/// Triangles under construction. Seen from outside they run clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    int regionCount = 0;

    /// Starts a face: the vertices added from now on are outlined against the earlier ones.
    void BeginRegion() { ++regionCount; }
    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    /// In any order: it faces the way its normals point. One without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins rows of vertices that were added one after another, ending with the last vertex.
    void JoinRows(std::size_t rows, std::size_t columns);
    /// Its regions stay apart from those that are here.
    void Append(const MeshData& other, const Mat4& placement = Mat4(1));
};

} // namespace Tovemark::Engine
