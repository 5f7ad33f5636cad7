/*
 * Scrolling moves the content column up inside the clipped view, within limits taken from the last
 * layout.
 */
#include "engine/ui/controls/ScrollView.h"

namespace Tovemark::Engine {

ScrollView::ScrollView() {
    m_content = AddNew({}, "scroll-view__content");
    // Without this the column would be squeezed into the viewport, leaving nothing to scroll.
    m_content->SetStyle(Style::FlexShrink, 0);
}

void ScrollView::SetScrollOffset(float offset) {
    // Content 200 high in a viewport of 300 gives a limit of -100, which the outer fmax raises to
    // 0.
    m_offset = std::fmax(0.f, std::fmin(offset, ContentHeight() - ViewportHeight()));
    m_content->SetStyle(Style::Translate, {0, -m_offset});
}

} // namespace Tovemark::Engine
