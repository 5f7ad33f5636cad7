#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tovemark::Engine {

class Camera;
class GpuTexture;

/// A flat, see-through picture. These are drawn after the ink, far to near, and solids hide them.
struct Quad {
    /// Of a rectangle in the x and y of some space.
    static std::array<Vec3, 4> CornersOf(Rect area, const Mat4& toWorld);

    const GpuTexture* texture = nullptr;
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec3, 4> corners;
    /// At the bottom left and the top right.
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    Color color = Color::White();
    /// Above 0, the texture is a distance field whose outline lies at this value.
    float fieldEdge = 0;
    /// The corners are not in the world but on the screen, whose height is -1 to 1 about its centre. Then z only sorts.
    bool onScreen = false;
};

/// A sprite cast along z onto whatever solids lie in a box.
struct Decal {
    const Sprite* sprite;
    /// From a cube of size 1 about the origin.
    Mat4 box;
    Color color;
};

/// What one camera sees in one frame, gathered so that all copies of a mesh go into one draw call.
class DrawList {
public:
    struct Batch {
        const Mesh* mesh = nullptr;
        std::size_t subMesh = 0;
        bool mirrored = false;
        bool castsShadows = false;
        std::vector<MeshInstance> instances;
    };

    /// The way the sunlight travels.
    static constexpr Vec3 SUNLIGHT{-0.45f, -0.83f, 0.33f};

    /// Empties the list, but keeps its memory.
    void Begin(const Camera& camera);
    const Camera& Viewer() const { return *m_camera; }

    /// An instance as a material and its overrides would have it, yet to be placed. `index` picks from the arrays.
    static MeshInstance Style(const Material& material, const PropertyBlock& overrides, std::size_t index = 0);
    /// Spreads neighbouring numbers over the outline ids.
    static float OutlineId(std::uint64_t number);

    /// Nothing is kept of an instance that cannot be seen.
    void Add(const Mesh& mesh, std::size_t subMesh, const MeshInstance& instance, bool castsShadows);
    void Add(const Quad& quad) { m_quads.push_back(quad); }
    void Add(const Decal& decal) { m_decals.push_back(decal); }

    /// Puts batches and quads into drawing order.
    void End();
    const std::vector<const Batch*>& Batches() const { return m_sorted; }
    const std::vector<Quad>& Quads() const { return m_quads; }
    const std::vector<Decal>& Decals() const { return m_decals; }

private:
    bool IsInView(Vec3 center, float radius) const;

    const Camera* m_camera = nullptr;
    std::array<Vec4, 4> m_sidePlanes;
    std::map<std::tuple<ObjectId, std::size_t, bool, bool>, Batch> m_batches;
    std::vector<const Batch*> m_sorted;
    std::vector<Quad> m_quads;
    std::vector<std::tuple<bool, float, std::uint32_t>> m_quadOrder;
    std::vector<Quad> m_sortedQuads;
    std::vector<Decal> m_decals;
};

} // namespace Tovemark::Engine
