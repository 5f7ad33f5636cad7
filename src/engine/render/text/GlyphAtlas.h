#pragma once

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

namespace Tovemark::Engine {

/// One texture of the distance fields of the glyphs in use, which serves every size and angle. Main thread.
class GlyphAtlas {
public:
    struct Entry {
        /// From the pen, in em, y down; without area for a blank.
        Rect box;
        /// Of the box's top left and bottom right.
        Vec2 uvMin{0};
        Vec2 uvMax{0};
    };

    /// The texture's value on a glyph's outline, and how much it falls for each em outwards.
    static constexpr float EDGE = 128 / 255.f;
    static constexpr float SLOPE = EDGE * GlyphField::EM / GlyphField::SPREAD;

    static GlyphAtlas& Shared();

    /// Adds the glyph if it is new. A full atlas grows, or at its largest starts afresh; either changes Generation.
    Entry Find(const FontFace& face, std::uint32_t glyph);
    /// Entries of an earlier generation are no longer good.
    int Generation() const { return m_generation; }
    const Texture& Sheet() const { return m_sheet; }

private:
    static constexpr int WIDTH = 2048;
    /// The glyphs of a whole game in a language with an alphabet fit in this height; it doubles up to WIDTH.
    static constexpr int FIRST_HEIGHT = 256;

    Int2 Reserve(Int2 size);
    /// Keeps the glyphs where they are, and their entries with them.
    void Grow();

    Texture m_sheet{Int2(WIDTH, FIRST_HEIGHT), PixelFormat::R8};
    std::map<std::pair<ObjectId, std::uint32_t>, Entry> m_entries;
    Int2 m_pen{0};
    int m_shelfHeight = 0;
    int m_generation = 0;
};

} // namespace Tovemark::Engine
