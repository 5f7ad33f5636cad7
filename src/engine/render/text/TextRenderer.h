#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/ShapedText.h"

namespace Tovemark::Engine {

/// Draws rich text in the world, centred on its object's origin, to be read looking along z.
class TextRenderer : public Renderer {
public:
    static void Describe(Type<TextRenderer>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    /// None stands for the default font.
    void SetFont(Ref<Font> font);

    void Submit(DrawList& list) override;

private:
    std::string m_text;
    Ref<Font> m_font;
    /// The em, in metres.
    float m_size = 1;
    /// Where lines wrap, in metres.
    float m_width = INFINITY;
    Color m_color = Color::Black();
    std::optional<TextLayout> m_layout;
};

} // namespace Tovemark::Engine
