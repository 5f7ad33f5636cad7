#pragma once

#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

/// A shape that stays sharp at any size and can be hit-tested: filled outlines in a box, with y down.
class VectorImage : public Asset {
public:
    static void Describe(Type<VectorImage>& type);

    Vec2 Size() const { return m_size; }
    Color FillColor() const { return m_color; }
    const std::vector<std::vector<Vec2>>& Outlines() const { return m_outlines; }

    const std::vector<Vec2>& Vertices() const { return m_vertices; }
    /// Three for each triangle; none is without area.
    const std::vector<std::uint16_t>& Indices() const { return m_indices; }

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_outlines, m_vertices, m_indices); }

private:
    void OnLoaded() override;

    Vec2 m_size{0};
    Color m_color = Color::White();
    std::vector<std::vector<Vec2>> m_outlines;
    std::vector<Vec2> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace Tovemark::Engine
