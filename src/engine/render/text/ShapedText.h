#pragma once

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace Tovemark::Engine {

/// The room that text is set in. Lengths are in em, so one layout serves every size.
struct TextBox {
    float width = INFINITY;
    bool wrap = false;
    /// Cuts a line that is wider than the box.
    bool ellipsis = false;
    /// 0 is left, 0.5 the middle and 1 right; within the widest line when the box has no width.
    float alignment = 0;
    float lineHeight = 1.2f;
};

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    /// The pen on the baseline, from the top left of the box, y down.
    Vec2 position{0};
    CharacterStyle style;
};

struct TextLayout {
    /// Blanks are left out.
    std::vector<PlacedGlyph> glyphs;
    /// The widest line, and all lines' height.
    Vec2 size{0};
};

/// Rich text turned into glyphs once, to be broken into lines at any width. It needs no graphics device.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view text, const Font& font);

    Vec2 Measure(const TextBox& box) const;
    TextLayout Arrange(const TextBox& box) const;

private:
    struct Glyph : ShapedGlyph {
        const FontFace* face;
        char32_t character;
        CharacterStyle style;
    };
    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
    };

    static std::vector<Glyph> Shape(const RichText& text, const Font& font);
    static float Advance(float pen, const Glyph& glyph);
    static Line MakeLine(std::span<const Glyph> glyphs);
    static std::size_t LineLength(std::span<const Glyph> rest, float width);
    std::vector<Line> BreakLines(const TextBox& box) const;
    std::vector<Glyph> Shorten(Line line, float width) const;

    std::vector<Glyph> m_glyphs;
    std::vector<Glyph> m_ellipsis;
};

} // namespace Tovemark::Engine
