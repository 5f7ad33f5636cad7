/*
 * Passes a list of world points to a line renderer, mirrored if asked. Initialize hides the line
 * and sets its look, and EnableLineRenderer shows it once there are points to draw.
 */
#include "game/gameplay/rider/ZizaRenderer.h"

namespace Tovemark::Games::Brantlow::Game {

Ref<LineRenderer> ZizaRenderer::LineRenderer() {
    if (!m_lineRenderer) {
        m_lineRenderer = GetComponent<Engine::LineRenderer>();
    }
    return m_lineRenderer;
}

void ZizaRenderer::Initialize(int positionCount, Color baseColor, const Curve& curve) {
    if (const auto line = LineRenderer()) {
        line->SetEnabled(false);
        line->SetPositionCount(positionCount);
        // Reads the block first and writes it back, so only the base colour changes in it.
        PropertyBlock block = line->GetPropertyBlock();
        block.SetColor(Material::BASE_COLOR, baseColor);
        line->SetPropertyBlock(block);
        line->SetWidthCurve(curve);
    }
}

void ZizaRenderer::EnableLineRenderer() {
    if (const auto line = LineRenderer()) {
        line->SetEnabled(true);
    }
}

void ZizaRenderer::ApplyPositions(std::span<const Vec3> positions, bool mirror) {
    const Transform& strand = *transform();
    const Vec3 flip(1, 1, mirror ? -1 : 1);
    m_tempPositions.clear();
    for (const Vec3& position : positions) {
        // Goes through the strand's own space, where mirroring turns (1, 2, 3) into (1, 2, -3).
        // The caller's points stay untouched, so the next strand can use them.
        m_tempPositions.push_back(strand.TransformPoint(strand.InverseTransformPoint(position) * flip));
    }
    if (const auto line = LineRenderer()) {
        line->SetPositions(m_tempPositions);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
