#include "engine/ui/controls/Label.h"

#include "engine/ui/paint/Painter.h"

namespace Tovemark::Engine {
namespace {

/// 0, 0.5 or 1 on each axis.
Vec2 AnchorShares(TextAnchor anchor) {
    return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.f;
}

} // namespace

void Label::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        m_shapedIn = nullptr;
        InvalidateLayout();
    }
}

const ShapedText& Label::Shaped() const {
    const Ref<Font> font = Resolved().font ? Resolved().font : Font::Default();
    if (m_shapedIn != font) {
        m_shaped = ShapedText(m_text, *font);
        m_shapedIn = font;
    }
    return m_shaped;
}

TextBox Label::BoxOfWidth(float width) const {
    const ComputedStyle& style = Resolved();
    return {.width = std::isnan(width) ? INFINITY : width / style.fontSize,
            .wrap = style.whiteSpace == WhiteSpaceStyle::Normal,
            .ellipsis = style.textOverflow == TextOverflowStyle::Ellipsis,
            .alignment = AnchorShares(style.textAlign).x,
            .lineHeight = style.lineHeight};
}

// The whole text's width, even when it may be cut: the room on offer is where text wraps, and a box that stands out
// of its parent, as a ribbon does, must not take its width from it.
Vec2 Label::MeasureContent(float availableWidth) const {
    return Shaped().Measure(BoxOfWidth(availableWidth)) * Resolved().fontSize;
}

void Label::PaintContent(Painter& painter) const {
    const Rect box = ContentBox();
    const TextLayout text = Shaped().Arrange(BoxOfWidth(box.width));
    const float spare = box.height - text.size.y * Resolved().fontSize;
    painter.DrawText(text, {box.x, box.y + spare * AnchorShares(Resolved().textAlign).y}, Resolved());
}

} // namespace Tovemark::Engine
