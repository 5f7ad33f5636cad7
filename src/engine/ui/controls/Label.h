#pragma once

#include "engine/render/text/ShapedText.h"
#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// Text, with line breaks, tabs and the tags of RichText. Its look comes from the text properties of its style.
class Label : public Element {
public:
    static void Describe(Type<Label>& type) { type.Base<Element>().Property("text", &Label::Text, &Label::SetText); }

    explicit Label(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

private:
    Vec2 MeasureContent(float availableWidth) const override;
    void PaintContent(Painter& painter) const override;
    const ShapedText& Shaped() const;
    TextBox BoxOfWidth(float width) const;

    std::string m_text;
    mutable ShapedText m_shaped;
    /// Empty while m_shaped is out of date.
    mutable Ref<Font> m_shapedIn;
};

} // namespace Tovemark::Engine
