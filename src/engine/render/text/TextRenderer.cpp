/*
 * Lays text out in em and submits a quad for each visible glyph, in world space. The layout is
 * kept between frames until SetText or SetFont drops it, and the next Submit makes it anew.
 */
#include "engine/render/text/TextRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {
namespace {

/// How far bold strokes swell, in em.
constexpr float BOLD = 0.025f;

} // namespace

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Field("text", &TextRenderer::m_text)
        .Field("font", &TextRenderer::m_font)
        .Field("size", &TextRenderer::m_size)
        .Field("width", &TextRenderer::m_width)
        .Field("color", &TextRenderer::m_color);
}

void TextRenderer::SetText(std::string text) {
    m_text = std::move(text);
    m_layout.reset();
}

void TextRenderer::SetFont(Ref<Font> font) {
    m_font = font;
    // The old layout points at the faces of the old font.
    m_layout.reset();
}

void TextRenderer::Submit(DrawList& list) {
    const TextBox box{.width = m_width / m_size, .wrap = true, .alignment = 0.5f};
    if (!m_layout) {
        m_layout = ShapedText(m_text, m_font ? *m_font : *Font::Default()).Arrange(box);
    }
    // Arrange centred the lines within this same width, so half of it is the origin.
    const Vec2 middle = Vec2(std::isinf(box.width) ? m_layout->size.x : box.width, m_layout->size.y) / 2.f;
    // The layout's y points down, hence the negative scale.
    const Mat4 toWorld = glm::scale(transform()->LocalToWorld(), {m_size, -m_size, 1});

    // All are added to the atlas first, so that it is uploaded once.
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const PlacedGlyph& glyph : m_layout->glyphs) {
        atlas.Find(*glyph.face, glyph.index);
    }
    // Looked up again, since adding a later glyph may have grown the sheet and changed the first
    // entries.
    for (const PlacedGlyph& glyph : m_layout->glyphs) {
        const auto [area, uvMin, uvMax] = atlas.Find(*glyph.face, glyph.index);
        const Vec2 corner = area.Min() + glyph.position - middle;
        // Bold lowers the edge from about 0.50 to 0.42, which takes in pixels 0.025 em further
        // out.
        list.Add(Quad{.texture = &atlas.Sheet().OnGpu(),
                      .corners = Quad::CornersOf({corner.x, corner.y, area.width, area.height}, toWorld),
                      .uvMin = uvMin,
                      .uvMax = uvMax,
                      .color = glyph.style.color.value_or(m_color),
                      .fieldEdge = GlyphAtlas::EDGE - (glyph.style.bold ? BOLD * GlyphAtlas::SLOPE : 0)});
    }
}

} // namespace Tovemark::Engine
