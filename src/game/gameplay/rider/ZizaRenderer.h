#pragma once

#include "engine/render/LineRenderer.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// One strand of a shoe's laces, drawn by the line renderer beside it.
class ZizaRenderer : public SuperBehaviour {
public:
    Ref<Engine::LineRenderer> LineRenderer();

    /// Leaves it hidden until EnableLineRenderer.
    void Initialize(int positionCount, Color baseColor, const Curve& curve);
    void EnableLineRenderer();
    /// `mirror` reflects the points in the strand's own plane of x and y.
    void ApplyPositions(std::span<const Vec3> positions, bool mirror);

private:
    Ref<Engine::LineRenderer> m_lineRenderer;
    std::vector<Vec3> m_tempPositions;
};

} // namespace Tovemark::Games::Brantlow::Game
