#pragma once

#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// A window on a taller column of children, which code scrolls. The column has the class "scroll-view__content".
class ScrollView : public Element {
public:
    ScrollView();

    Element& ContentContainer() override { return m_content ? *m_content : *this; }

    float ContentHeight() const { return m_content->Layout().height; }
    float ViewportHeight() const { return Layout().height; }
    float ScrollOffset() const { return m_offset; }
    /// Kept between 0 and the content's height less the viewport's.
    void SetScrollOffset(float offset);

private:
    void ApplyDefaultStyle(ComputedStyle& style) const override { style.overflow = OverflowStyle::Hidden; }

    Ref<Element> m_content;
    float m_offset = 0;
};

} // namespace Tovemark::Engine
