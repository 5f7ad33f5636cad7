/*
 * Packs glyph fields into one sheet, rasterizing each when it is first asked for. Find returns a
 * known entry at once, and otherwise has Reserve choose a place on the current shelf or a new one
 * below it. Reserve may grow or empty the sheet, so the pixels are copied in only afterwards.
 */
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
    // The extra pixel keeps neighbouring fields apart. A blank glyph has an empty field, takes one
    // pixel and gets an entry without area.
    const Int2 corner = Reserve(field.size + 1);
    for (std::ptrdiff_t row = 0; row < field.size.y; ++row) {
        std::copy_n(field.pixels.begin() + row * field.size.x, field.size.x,
                    m_sheet.EditPixels().begin() + (corner.y + row) * WIDTH + corner.x);
    }
    const Vec4 box = Vec4(field.offset, field.size) / float(GlyphField::EM);
    // Read after Reserve, which may have doubled the height.
    const Vec2 sheet = m_sheet.Size();
    return m_entries[key] = {{box.x, box.y, box.z, box.w}, Vec2(corner) / sheet, Vec2(corner + field.size) / sheet};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    if (m_pen.x + size.x > WIDTH) {
        m_pen = {0, m_pen.y + std::exchange(m_shelfHeight, 0)};
    }
    while (m_pen.y + size.y > m_sheet.Size().y && m_sheet.Size().y < WIDTH) {
        Grow();
    }
    if (m_pen.y + size.y > m_sheet.Size().y) {
        std::ranges::fill(m_sheet.EditPixels(), 0);
        m_entries.clear();
        m_pen = {0, 0};
        ++m_generation;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_pen, {m_pen.x + size.x, m_pen.y});
}

void GlyphAtlas::Grow() {
    // Rows are added at the top, so only the entries' heights on the sheet change.
    const std::vector<std::uint8_t> kept(m_sheet.Pixels().begin(), m_sheet.Pixels().end());
    m_sheet.Resize({WIDTH, m_sheet.Size().y * 2});
    std::ranges::copy(kept, m_sheet.EditPixels().begin());
    // A glyph at row 64 of 256 has v 0.25, and in 512 rows the same place is 0.125.
    for (auto& [key, entry] : m_entries) {
        entry.uvMin.y /= 2;
        entry.uvMax.y /= 2;
    }
    ++m_generation;
}

} // namespace Tovemark::Engine
