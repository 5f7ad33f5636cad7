#include "engine/render/text/GlyphAtlas.h"

namespace Tovemark::Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
    const std::pair key(face.InstanceId(), glyph);
    if (const auto found = m_entries.find(key); found != m_entries.end()) {
        return found->second;
    }

    const GlyphField field = face.Rasterize(glyph);
    const Int2 corner = Reserve(field.size + 1);
    for (std::ptrdiff_t row = 0; row < field.size.y; ++row) {
        std::copy_n(field.pixels.begin() + row * field.size.x, field.size.x,
                    m_sheet.EditPixels().begin() + (corner.y + row) * SIZE + corner.x);
    }
    const Vec4 box = Vec4(field.offset, field.size) / float(GlyphField::EM);
    return m_entries[key] = {
               {box.x, box.y, box.z, box.w}, Vec2(corner) / float(SIZE), Vec2(corner + field.size) / float(SIZE)};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    if (m_pen.x + size.x > SIZE) {
        m_pen = {0, m_pen.y + std::exchange(m_shelfHeight, 0)};
    }
    if (m_pen.y + size.y > SIZE) {
        std::ranges::fill(m_sheet.EditPixels(), 0);
        m_entries.clear();
        m_pen = {0, 0};
        ++m_generation;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_pen, {m_pen.x + size.x, m_pen.y});
}

} // namespace Tovemark::Engine
