/*
 * The source gives layout its natural size and is painted to fit within the content box, so
 * setting it invalidates the layout.
 */
#include "engine/ui/controls/Image.h"

#include "engine/ui/paint/Painter.h"

namespace Tovemark::Engine {

void Image::SetSource(Background source) {
    m_source = source;
    InvalidateLayout();
}

Vec2 Image::MeasureContent(float) const {
    return NaturalSize(m_source);
}

void Image::PaintContent(Painter& painter) const {
    painter.DrawImage(m_source, ContentBox(), Resolved().backgroundTint, ImageFit::Contain);
}

} // namespace Tovemark::Engine
