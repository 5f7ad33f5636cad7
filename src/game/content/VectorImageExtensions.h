#pragma once

#include "engine/render/VectorImage.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Hit tests on the drawn shape of a vector image.
class VectorImageExtensions {
public:
    struct MeshData {
        /// In the image's unit rectangle.
        std::vector<Vec2> Vertices;
        std::vector<std::uint16_t> Indices;
    };

    /// An image without geometry is hit all over its unit rectangle.
    static bool OverlapsPoint(const VectorImage& image, Vec2 uv);
    /// Worked out once for each image; empty, after one error in the log, when it has no geometry.
    static const MeshData& GetMeshData(const VectorImage& image);

    /// Edges and corners count as inside.
    static bool IsPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
    static float Sign(Vec2 p1, Vec2 p2, Vec2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    }

private:
    static inline std::unordered_map<ObjectId, MeshData> meshCache;
};

} // namespace Tovemark::Games::Brantlow::ORM
