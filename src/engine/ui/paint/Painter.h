#pragma once

#include "engine/render/text/ShapedText.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/paint/ClipRegion.h"

namespace Tovemark::Engine {

class Texture;

/// A panel as triangles, back to front, in panel coordinates.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Vec4 color;
        /// For a glyph, the value of the distance field at its edge and how much coverage grows with that value.
        /// For a picture, its place in the batch and 0.
        Vec2 field;
    };
    /// One draw call. Text and plain colour go along with any picture.
    struct Batch {
        std::array<Ref<const Texture>, 2> pictures;
        std::size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// What painting an element put into the mesh, at full opacity, kept on the element. While nothing that shapes it has
/// changed, the next painting copies and fades it instead of drawing and cutting it again.
struct PaintRecord {
    /// Everything that its own triangles depend on.
    struct Key {
        glm::mat3 transform;
        std::uint64_t clip;
        int look;
        Vec2 size;
        Rect content;
        float pixelsPerUnit;
        int glyphs;
        bool operator==(const Key&) const = default;
    };
    /// Triangles of one picture, or of none.
    struct Run {
        Ref<const Texture> picture;
        bool hasPicture;
        std::uint32_t vertexCount;
        std::uint32_t indexCount;
    };
    struct ClipKey {
        glm::mat3 transform;
        std::uint64_t outer;
        int look;
        Vec2 size;
        bool operator==(const ClipKey&) const = default;
    };

    std::optional<Key> paintedFor;
    std::vector<UiMesh::Vertex> vertices;
    /// Counted from the first of its vertices.
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    /// What it clips its children to, when its overflow is hidden.
    std::optional<ClipKey> clippedFor;
    std::optional<ClipRegion> clip;
};

/// The size that a sprite, texture or vector image has by itself.
Vec2 NaturalSize(const Background& image);

/// Walks a panel and turns what shows into a mesh. It needs no graphics device.
class Painter {
public:
    /// `pixelsPerUnit` is the scale the mesh will be drawn at, which sets how sharp the text's edges are.
    static void Paint(const UiPanel& panel, float pixelsPerUnit, UiMesh& mesh);

    // For elements that draw content; in their local coordinates.

    /// A sprite with a border is stretched in nine slices.
    void DrawImage(const Background& image, Rect box, Color tint, ImageFit fit);
    void DrawText(const TextLayout& text, Vec2 topLeft, const ComputedStyle& style);

private:
    struct Brush {
        const Texture* picture;
        Color color;
        Vec2 field{0};
    };
    struct Context {
        glm::mat3 transform;
        float opacity;
        const ClipRegion* clip;
    };

    Painter(UiMesh& mesh, float pixelsPerUnit) : m_mesh(mesh), m_pixelsPerUnit(pixelsPerUnit) {}

    void PaintElement(const Element& element, const Context& outer);
    const ClipRegion& ClipOf(const Element& element, PaintRecord& record, const ComputedStyle& style, Vec2 size,
                             const ClipRegion& outer);
    /// Its background and content, from the record when that is still good.
    void PaintOwnLook(const Element& element, PaintRecord& record, const ComputedStyle& style, Vec2 size);
    void Replay(const PaintRecord& record);
    /// Brings the vertices from this one on to the present opacity.
    void Fade(std::size_t firstVertex);
    void PaintBackground(const ComputedStyle& style, Vec2 size);
    void DrawGlyphs(const TextLayout& text, Vec2 topLeft, const ComputedStyle& style, std::optional<Color> color,
                    float growth);
    void DrawSlices(const class Sprite& sprite, Rect box, Color tint);
    void DrawQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Brush& brush);
    void DrawPolygon(std::span<Corner> polygon, const Brush& brush);
    std::size_t PlaceInBatch(const Texture* picture);
    void Emit(std::span<const Corner> polygon, const Brush& brush);

    UiMesh& m_mesh;
    float m_pixelsPerUnit;
    Context m_context{};
    /// Where Emit notes what it adds, while an element's own look is painted.
    std::vector<PaintRecord::Run>* m_runs = nullptr;
};

} // namespace Tovemark::Engine
