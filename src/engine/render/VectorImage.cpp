/*
 * Turns the outlines read from an asset into a single vertex list and 16-bit triangle indices once
 * loading ends.
 */
#include "engine/render/VectorImage.h"

#include "engine/render/Polygon.h"

namespace Tovemark::Engine {

void VectorImage::Describe(Type<VectorImage>& type) {
    type.Base<Asset>()
        .Field("size", &VectorImage::m_size)
        .Field("color", &VectorImage::m_color)
        .Field("outlines", &VectorImage::m_outlines);
}

void VectorImage::OnLoaded() {
    for (const std::vector<Vec2>& outline : m_outlines) {
        // An index reaches 65535 at most, so exactly 65536 points still fit; one more would wrap
        // in the cast below.
        if (m_vertices.size() + outline.size() > std::size_t{UINT16_MAX} + 1) {
            Origin().Fail("a vector image can have at most 65536 points");
        }
        for (const std::uint32_t index : Triangulate(outline)) {
            m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size() + index));
        }
        m_vertices.insert(m_vertices.end(), outline.begin(), outline.end());
    }
}

} // namespace Tovemark::Engine
