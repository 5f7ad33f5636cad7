/*
 * Shapes rich text into glyphs once, then breaks, measures and places them for a given box. Shape
 * cuts the text into runs that share a face and a style. Measure and Arrange both go through
 * BreakLines, which asks LineLength where each line ends and MakeLine for its trimmed width. Lines
 * are only views into glyphs held elsewhere, and every width comes from Advance, so that tabs
 * count the same throughout.
 */
#include "engine/render/text/ShapedText.h"

namespace Tovemark::Engine {
namespace {

constexpr float TAB_WIDTH = 2;
/// How far the baseline lies below the middle of a line; it centres capitals and ideographs alike.
constexpr float BASELINE = 0.34f;
/// A box that was sized to its text must not break it over a rounding error.
constexpr float SLACK = 0.01f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\u3000';
}

bool IsIdeographic(char32_t character) {
    return (character >= 0x3000 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

// No break comes before a blank, so blanks stay at the end of the line they follow, where MakeLine
// drops them. Ideographs may part from any neighbour unless the punctuation lists forbid it.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U"、。，．！？：」』）・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?.,:)";
    constexpr std::u32string_view NEVER_LAST = U"「『（(";
    if (IsBlank(after) || NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) {
        return false;
    }
    return IsBlank(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

// The glyphs keep plain pointers to the font's faces, which must outlive this object and its
// layouts.
ShapedText::ShapedText(std::string_view text, const Font& font)
    : m_glyphs(Shape(RichText::Parse(text), font)), m_ellipsis(Shape(RichText::Parse("…"), font)) {}

std::vector<ShapedText::Glyph> ShapedText::Shape(const RichText& text, const Font& font) {
    const std::u32string_view characters = text.characters;
    std::vector<Glyph> glyphs;
    for (std::size_t start = 0, end = 0; start < characters.size(); start = end) {
        const FontFace& face = font.FaceFor(characters[start]);
        while (end < characters.size() && &font.FaceFor(characters[end]) == &face &&
               text.styles[end] == text.styles[start]) {
            ++end;
        }
        for (const ShapedGlyph& glyph : face.Shape(characters.substr(start, end - start))) {
            // Clusters count from the start of the run, not of the text.
            glyphs.push_back({glyph, &face, characters[start + glyph.cluster], text.styles[start]});
        }
    }
    return glyphs;
}

// A tab goes to the next multiple of TAB_WIDTH and always moves: from 3 to 4, from 4 to 6. The pen
// must therefore count from the start of the line.
float ShapedText::Advance(float pen, const Glyph& glyph) {
    return glyph.character == U'\t' ? (std::floor(pen / TAB_WIDTH) + 1) * TAB_WIDTH : pen + glyph.advance;
}

ShapedText::Line ShapedText::MakeLine(std::span<const Glyph> glyphs) {
    while (!glyphs.empty() && IsBlank(glyphs.back().character)) {
        glyphs = glyphs.first(glyphs.size() - 1);
    }
    Line line{glyphs};
    for (const Glyph& glyph : glyphs) {
        line.width = Advance(line.width, glyph);
    }
    return line;
}

// Counts the glyphs of the next line, including its line feed. With 0.5 em for each glyph and a
// width of 2, "aa bb" passes the edge at the last b and breaks at 3, after the blank. A word
// without a break is cut where it overflows. The result is at least 1, even in a box too narrow
// for one glyph, or BreakLines would never end.
std::size_t ShapedText::LineLength(std::span<const Glyph> rest, float width) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].character == U'\n') {
            return i + 1;
        }
        if (i > 0 && CanBreakBetween(rest[i - 1].character, rest[i].character)) {
            lastBreak = i;
        }
        pen = Advance(pen, rest[i]);
        if (i > 0 && pen > width + SLACK && !IsBlank(rest[i].character)) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return rest.size();
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextBox& box) const {
    std::vector<Line> lines;
    for (std::span<const Glyph> rest = m_glyphs; !rest.empty();) {
        const std::size_t length = LineLength(rest, box.wrap ? box.width : INFINITY);
        lines.push_back(MakeLine(rest.first(length)));
        rest = rest.subspan(length);
    }
    return lines;
}

// Each glyph dropped takes the blanks before it along, so the ellipsis follows a visible glyph. If
// not even the ellipsis fits, it is left alone.
std::vector<ShapedText::Glyph> ShapedText::Shorten(Line line, float width) const {
    const float room = width - MakeLine(m_ellipsis).width;
    while (!line.glyphs.empty() && line.width > room) {
        line = MakeLine(line.glyphs.first(line.glyphs.size() - 1));
    }
    std::vector<Glyph> glyphs(line.glyphs.begin(), line.glyphs.end());
    glyphs.insert(glyphs.end(), m_ellipsis.begin(), m_ellipsis.end());
    return glyphs;
}

Vec2 ShapedText::Measure(const TextBox& box) const {
    Vec2 size{0};
    for (const Line& line : BreakLines(box)) {
        size = {std::max(size.x, line.width), size.y + box.lineHeight};
    }
    return size;
}

TextLayout ShapedText::Arrange(const TextBox& box) const {
    TextLayout layout{.size = Measure(box)};
    const float width = std::isfinite(box.width) ? box.width : layout.size.x;
    float baseline = box.lineHeight / 2 + BASELINE;
    for (Line line : BreakLines(box)) {
        // Declared out here because the line is a view into it until the glyphs are placed.
        std::vector<Glyph> shortened;
        if (box.ellipsis && line.width > width + SLACK) {
            shortened = Shorten(line, width);
            line = MakeLine(shortened);
        }
        // In a box of 10, a line of 4 starts at 3 when centred.
        const float left = (width - line.width) * box.alignment;
        float pen = 0;
        for (const Glyph& glyph : line.glyphs) {
            if (!IsBlank(glyph.character)) {
                layout.glyphs.push_back(
                    {glyph.face, glyph.index, Vec2(left + pen, baseline) + glyph.offset, glyph.style});
            }
            pen = Advance(pen, glyph);
        }
        baseline += box.lineHeight;
    }
    return layout;
}

} // namespace Tovemark::Engine
