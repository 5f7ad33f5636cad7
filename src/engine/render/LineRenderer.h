#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace Tovemark::Engine {

/// Draws a round cord through points in the world.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vec3>& Positions() const { return m_positions; }
    void SetPositions(std::span<const Vec3> positions) { m_positions.assign(positions.begin(), positions.end()); }
    void SetPositionCount(std::size_t count) { m_positions.resize(count); }
    void SetPosition(std::size_t index, Vec3 position) { m_positions.at(index) = position; }
    /// The width from the first point, at 0, to the last, at 1.
    void SetWidthCurve(Curve width) { m_width = std::move(width); }

    void Submit(DrawList& list) override;

private:
    std::vector<Vec3> m_positions;
    Curve m_width{{0, 0.1f}};
};

} // namespace Tovemark::Engine
