/*
 * Walks the element tree from the root and writes vertices, indices and batches into a mesh,
 * parents before their children, so that later things cover earlier ones. Shapes pass from the
 * Draw methods through DrawPolygon, which transforms them and cuts them to the current clip, to
 * Emit, which appends the triangles. The result is kept in the element's PaintRecord and replayed
 * while its key stays equal. m_context must hold the element's transform, opacity and clip before
 * anything is drawn, and m_runs is set only while a record is being made.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/render/VectorImage.h"
#include "engine/render/text/GlyphAtlas.h"

namespace Tovemark::Engine {
namespace {

/// An edge below every value of the distance field, which so covers everything.
constexpr Vec2 SOLID{-1, 1};
/// How far bold glyphs grow on each side, in em, and how far italic ones lean.
constexpr float BOLD_GROWTH = 0.02f;
constexpr float ITALIC_LEAN = 0.2f;

void Transform(std::span<Corner> polygon, const glm::mat3& transform) {
    for (Corner& corner : polygon) {
        corner.position = transform * Vec3(corner.position, 1);
    }
}

std::array<Corner, 4> QuadOf(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
    return {{{min, uvMin}, {{max.x, min.y}, {uvMax.x, uvMin.y}}, {max, uvMax}, {{min.x, max.y}, {uvMin.x, uvMax.y}}}};
}

} // namespace

Vec2 NaturalSize(const Background& image) {
    if (const Ref<Sprite> sprite = image.As<Sprite>()) {
        return sprite->Size();
    }
    if (const Ref<Texture> texture = image.As<Texture>()) {
        return texture->Size();
    }
    const Ref<VectorImage> shape = image.As<VectorImage>();
    return shape ? shape->Size() : Vec2(0);
}

void Painter::Paint(const UiPanel& panel, float pixelsPerUnit, UiMesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.batches.clear();
    // Contexts hold only the address of their clip, so this one has to live until the walk ends.
    const ClipRegion whole(ClipShape({}, panel.Size()));
    Painter(mesh, pixelsPerUnit).PaintElement(panel.Root(), {glm::mat3(1), 1, &whole});
}

void Painter::PaintElement(const Element& element, const Context& outer) {
    const ComputedStyle& style = element.Resolved();
    if (style.display == DisplayStyle::None || style.opacity <= 0) {
        return;
    }
    Context context{outer.transform * element.LocalTransform(), outer.opacity * Clamp01(style.opacity), outer.clip};
    // A transform scaled to nothing, or holding NaN or infinity, leaves nothing to draw and would
    // upset the division by sharpness in DrawGlyphs.
    if (!std::isnormal(glm::determinant(context.transform))) {
        return;
    }

    const Vec2 size = element.m_layoutState.box.Size();
    if (!element.m_paintRecord) {
        element.m_paintRecord = std::make_unique<PaintRecord>();
    }
    PaintRecord& record = *element.m_paintRecord;
    if (style.overflow == OverflowStyle::Hidden) {
        // ClipOf reads the transform from m_context, so it has to be set first.
        m_context = context;
        context.clip = &ClipOf(element, record, style, size, *outer.clip);
    }
    if (context.clip->IsEmpty()) {
        return;
    }
    // The look of an invisible element is passed over, yet its children are still visited and may
    // show.
    if (style.visibility == VisibilityStyle::Visible) {
        m_context = context;
        PaintOwnLook(element, record, style, size);
    }
    for (const std::shared_ptr<Element>& child : element.m_children) {
        // Children get the local context, since m_context is overwritten as they are painted.
        PaintElement(*child, context);
    }
}

const ClipRegion& Painter::ClipOf(const Element& element, PaintRecord& record, const ComputedStyle& style, Vec2 size,
                                  const ClipRegion& outer) {
    // The outer clip enters the key by its fingerprint, so a changed clip further up reaches here
    // even though this element did not change.
    const PaintRecord::ClipKey key{m_context.transform, outer.Fingerprint(), element.m_lookVersion, size};
    if (record.clippedFor != key || !record.clip) {
        std::vector<ConvexPolygon> shape = ClipShape(style, size);
        std::ranges::for_each(shape, [&](ConvexPolygon& piece) { Transform(piece, m_context.transform); });
        record.clip.emplace(outer.Intersect(shape));
        record.clippedFor = key;
    }
    return *record.clip;
}

void Painter::PaintOwnLook(const Element& element, PaintRecord& record, const ComputedStyle& style, Vec2 size) {
    const int glyphs = GlyphAtlas::Shared().Generation();
    // Opacity is absent because the record is kept unfaded: a fade replays the same vertices and
    // scales them.
    const PaintRecord::Key key{m_context.transform, m_context.clip->Fingerprint(),
                               element.m_lookVersion, size, element.ContentBox(), m_pixelsPerUnit, glyphs};
    // A run that had a picture but whose reference is now null cannot be replayed.
    const auto isGone = [](const PaintRecord::Run& run) { return run.hasPicture && !run.picture; };
    if (record.paintedFor == key && std::ranges::none_of(record.runs, isGone)) {
        Replay(record);
        return;
    }

    const std::size_t firstVertex = m_mesh.vertices.size();
    const std::size_t firstIndex = m_mesh.indices.size();
    record.runs.clear();
    m_runs = &record.runs;
    PaintBackground(style, size);
    element.PaintContent(*this);
    m_runs = nullptr;

    record.vertices.assign(m_mesh.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), m_mesh.vertices.end());
    record.indices.assign(m_mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), m_mesh.indices.end());
    for (std::uint32_t& index : record.indices) {
        // Indices are stored from the element's own first vertex, so that Replay can add any base:
        // 40, 41, 42 after 40 vertices become 0, 1, 2.
        index -= static_cast<std::uint32_t>(firstVertex);
    }
    // Only after the copy, or the record would hold faded colours and Replay would fade them
    // again.
    Fade(firstVertex);
    // Glyphs placed before the atlas changed under the painting are elsewhere now.
    record.paintedFor = GlyphAtlas::Shared().Generation() == glyphs ? std::optional(key) : std::nullopt;
}

void Painter::Replay(const PaintRecord& record) {
    const auto base = static_cast<std::uint32_t>(m_mesh.vertices.size());
    std::size_t vertex = 0;
    std::size_t index = 0;
    for (const PaintRecord::Run& run : record.runs) {
        // Comes first, as it may open the batch whose indices are counted below.
        const std::size_t place = PlaceInBatch(run.picture.Get());
        const auto from = record.vertices.begin() + static_cast<std::ptrdiff_t>(vertex);
        m_mesh.vertices.insert(m_mesh.vertices.end(), from, from + run.vertexCount);
        if (run.hasPicture) {
            // The picture may have another place in this batch than when it was recorded; runs
            // without a picture keep their field.
            std::for_each(m_mesh.vertices.end() - run.vertexCount, m_mesh.vertices.end(),
                          [&](UiMesh::Vertex& each) { each.field.x = static_cast<float>(place); });
        }
        for (std::size_t i = index; i < index + run.indexCount; ++i) {
            m_mesh.indices.push_back(base + record.indices[i]);
        }
        m_mesh.batches.back().indexCount += run.indexCount;
        vertex += run.vertexCount;
        index += run.indexCount;
    }
    Fade(base);
}

void Painter::PaintBackground(const ComputedStyle& style, Vec2 size) {
    DrawQuad({0, 0}, size, {}, {}, {nullptr, style.backgroundColor, SOLID});
    if (style.backgroundImage) {
        DrawImage(style.backgroundImage, {0, 0, size.x, size.y}, style.backgroundTint, style.backgroundSize);
    }
}

void Painter::DrawImage(const Background& image, Rect box, Color tint, ImageFit fit) {
    const Vec2 natural = NaturalSize(image);
    if (natural.x * natural.y * box.width * box.height <= 0) {
        return;
    }
    const Vec2 ratio = box.Size() / natural;
    const Vec2 drawn = natural * (fit == ImageFit::Stretch   ? ratio
                                  : fit == ImageFit::Contain ? Vec2(std::min(ratio.x, ratio.y))
                                                             : Vec2(std::max(ratio.x, ratio.y)));
    // A box of 100 by 100 covered by an image of 200 by 100 gives a drawn size of 200 by 100 and a
    // half of 50 by 50; a quarter is cropped left and right, none above or below.
    const Vec2 half = glm::min(drawn, box.Size()) / 2.f;
    const Vec2 min = box.Center() - half;
    const Vec2 max = box.Center() + half;
    // The share of the image that is cut off on each side.
    const Vec2 crop = 0.5f - half / drawn;

    if (const Ref<Sprite> sprite = image.As<Sprite>()) {
        if (fit == ImageFit::Stretch && sprite->Border() != Vec4(0)) {
            DrawSlices(*sprite, box, tint);
        } else {
            DrawQuad(min, max, sprite->Uv(crop), sprite->Uv(1.f - crop), {&sprite->Sheet(), tint});
        }
    } else if (const Ref<Texture> texture = image.As<Texture>()) {
        // The texture's second coordinate runs against y, so top and bottom are exchanged.
        DrawQuad(min, max, {crop.x, 1 - crop.y}, {1 - crop.x, crop.y}, {texture, tint});
    } else if (const Ref<VectorImage> shape = image.As<VectorImage>()) {
        const Brush brush{nullptr, Color::From(shape->FillColor().ToVec4() * tint.ToVec4()), SOLID};
        // ClipShape also serves to turn the image into convex polygons; they start at the origin
        // and are shifted into place.
        for (ConvexPolygon& piece : ClipShape({.backgroundImage = image}, max - min)) {
            std::ranges::for_each(piece, [&](Corner& corner) { corner.position += min; });
            DrawPolygon(piece, brush);
        }
    }
}

void Painter::DrawSlices(const Sprite& sprite, Rect box, Color tint) {
    const Vec2 start{sprite.Border().x, sprite.Border().y};
    const Vec2 end{sprite.Border().z, sprite.Border().w};
    // In a box too small for them the borders shrink together.
    const Vec2 shrink = glm::min(Vec2(1), box.Size() / glm::max(start + end, 1.f));
    // Four points on the diagonal mark both the columns and the rows. Borders of 20 and 20 in a
    // box of 30 shrink by 0.75 to 15 each, and the middle, now empty, is dropped by DrawQuad.
    const std::array places{box.Min(), box.Min() + start * shrink, box.Max() - end * shrink, box.Max()};
    const std::array uvs{sprite.Uv({0, 0}), sprite.Uv(start / sprite.Size()), sprite.Uv(1.f - end / sprite.Size()),
                         sprite.Uv({1, 1})};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            DrawQuad({places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}, {uvs[x].x, uvs[y].y},
                     {uvs[x + 1].x, uvs[y + 1].y}, {&sprite.Sheet(), tint});
        }
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, const ComputedStyle& style) {
    const float outline = style.textOutline.width / style.fontSize;
    if (style.textShadow.color.a > 0) {
        // Grown by the outline so that the shadow matches the whole outlined glyph.
        DrawGlyphs(text, topLeft + style.textShadow.offset, style, style.textShadow.color, outline);
    }
    if (outline > 0) {
        // The outline is a larger glyph in its own colour, covered in the middle by the one drawn
        // last.
        DrawGlyphs(text, topLeft, style, style.textOutline.color, outline);
    }
    DrawGlyphs(text, topLeft, style, std::nullopt, 0);
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 topLeft, const ComputedStyle& style, std::optional<Color> color,
                         float growth) {
    // The root of the determinant is the mean scale of the transform: doubling both axes gives 4,
    // so 2, and a font size of 16 at 1 pixel per unit makes 32 pixels per em.
    const float pixelsPerEm =
        style.fontSize * m_pixelsPerUnit * std::sqrt(std::abs(glm::determinant(m_context.transform)));
    const float sharpness = pixelsPerEm / GlyphAtlas::SLOPE;
    for (const PlacedGlyph& glyph : text.glyphs) {
        const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Find(*glyph.face, glyph.index);
        const float lean = glyph.style.italic || style.fontStyle == SlantStyle::Italic ? ITALIC_LEAN : 0;
        const float weight = glyph.style.bold || style.fontWeight == WeightStyle::Bold ? BOLD_GROWTH : 0;
        // The edge must stay inside the field, or the glyph's whole box would show.
        const float edge = std::max(GlyphAtlas::EDGE - (growth + weight) * GlyphAtlas::SLOPE, 0.05f + 0.5f / sharpness);

        std::array quad = QuadOf(entry.box.Min(), entry.box.Max(), entry.uvMin, entry.uvMax);
        for (Corner& corner : quad) {
            // With y running down, points above the glyph's origin are negative and lean right: at
            // -0.5 em the shift is 0.1 em.
            corner.position.x -= corner.position.y * lean;
            corner.position = topLeft + (glyph.position + corner.position) * style.fontSize;
        }
        DrawPolygon(quad, {nullptr, color.value_or(glyph.style.color.value_or(style.color)), {edge, sharpness}});
    }
}

void Painter::DrawQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Brush& brush) {
    if (max.x > min.x && max.y > min.y) {
        std::array quad = QuadOf(min, max, uvMin, uvMax);
        DrawPolygon(quad, brush);
    }
}

void Painter::DrawPolygon(std::span<Corner> polygon, const Brush& brush) {
    if (brush.color.a > 0) {
        // Changes the caller's corners in place, so the same polygon must not be passed in twice.
        Transform(polygon, m_context.transform);
        m_context.clip->Cut(polygon, [&](std::span<const Corner> part) { Emit(part, brush); });
    }
}

std::size_t Painter::PlaceInBatch(const Texture* picture) {
    if (m_mesh.batches.empty()) {
        m_mesh.batches.emplace_back();
    }
    auto& pictures = m_mesh.batches.back().pictures;
    for (std::size_t place = 0; picture && place < pictures.size(); ++place) {
        // Places fill from the front, so reaching a null one means that the picture is not in this
        // batch yet.
        if (!pictures[place] || pictures[place] == picture) {
            pictures[place] = picture;
            return place;
        }
    }
    if (picture) {
        // Only the last batch is tried, which keeps the order of drawing.
        m_mesh.batches.push_back({{picture}});
    }
    return 0;
}

void Painter::Fade(std::size_t firstVertex) {
    if (m_context.opacity != 1) {
        // Scales all four components, since colours are stored multiplied by their alpha.
        std::for_each(m_mesh.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), m_mesh.vertices.end(),
                      [&](UiMesh::Vertex& each) { each.color *= m_context.opacity; });
    }
}

// At full opacity: the element's own look is faded as a whole once it is painted or copied.
void Painter::Emit(std::span<const Corner> polygon, const Brush& brush) {
    const Vec2 field = brush.field + Vec2(PlaceInBatch(brush.picture), 0);
    if (m_runs) {
        // A run ends when the picture changes. Comparing hasPicture too tells a drawing without a
        // picture from a run whose picture has gone.
        if (m_runs->empty() || m_runs->back().picture.Get() != brush.picture ||
            m_runs->back().hasPicture != (brush.picture != nullptr)) {
            m_runs->push_back({brush.picture, brush.picture != nullptr, 0, 0});
        }
        m_runs->back().vertexCount += static_cast<std::uint32_t>(polygon.size());
        m_runs->back().indexCount += static_cast<std::uint32_t>(3 * (polygon.size() - 2));
    }
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    // Multiplied by alpha: pure red at half alpha becomes (0.5, 0, 0, 0.5).
    const Vec4 color = brush.color.WithAlpha(1).ToVec4() * brush.color.a;
    for (const Corner& corner : polygon) {
        m_mesh.vertices.push_back({corner.position, corner.uv, color, field});
    }
    // A fan from the first corner: five corners give three triangles and nine indices.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        m_mesh.indices.insert(m_mesh.indices.end(), {first, first + i - 1, first + i});
        m_mesh.batches.back().indexCount += 3;
    }
}

} // namespace Tovemark::Engine
