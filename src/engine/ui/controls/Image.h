#pragma once

#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// A picture as content rather than background: it gives the element a natural size and keeps its proportions.
class Image : public Element {
public:
    static void Describe(Type<Image>& type) {
        type.Base<Element>().Property("source", &Image::AsAsset, &Image::SetSource);
    }

    const Background& Source() const { return m_source; }
    /// Also to be called when a texture has changed its size.
    void SetSource(Background source);

private:
    Ref<Asset> AsAsset() const { return m_source.As<Asset>(); }
    Vec2 MeasureContent(float availableWidth) const override;
    void PaintContent(Painter& painter) const override;

    Background m_source;
};

} // namespace Tovemark::Engine
