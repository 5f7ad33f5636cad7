/*
 * Draws a cord as one stretched copy of a shared capsule for each pair of neighbouring points. All
 * copies carry the same outline id, so the joints between them get no ink.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/mesh/Shapes.h"

namespace Tovemark::Engine {
namespace {

/// From the origin to a little past (0, 0, 1), so that it overlaps the next one in a bend.
const Mesh& Segment() {
    static const Mesh* const mesh = [] {
        MeshData data;
        data.Append(Shapes::Capsule(0.5f, 5, 8), ComposeMatrix({0, 0, 0.5f}, FromEuler({90, 0, 0}), {1, 0.25f, 1}));
        return new Mesh(data);
    }();
    return *mesh;
}

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>().Field("positions", &LineRenderer::m_positions).Field("width", &LineRenderer::m_width);
}

void LineRenderer::Submit(DrawList& list) {
    MeshInstance instance = DrawList::Style(MaterialAt(0), GetPropertyBlock());
    instance.outlineId = DrawList::OutlineId(InstanceId());
    for (std::size_t i = 1; i < m_positions.size(); ++i) {
        const Vec3 along = m_positions[i] - m_positions[i - 1];
        // The curve is read at the segment's middle: with 5 points, the first segment reads it at
        // 0.5 / 4 = 0.125 and the last at 0.875. Fewer than two points never reach this division.
        const float width =
            m_width.Evaluate((static_cast<float>(i) - 0.5f) / static_cast<float>(m_positions.size() - 1));
        instance.matrix = ComposeMatrix(m_positions[i - 1], LookRotation(along), {width, width, glm::length(along)});
        list.Add(Segment(), 0, instance, CastsShadows());
    }
}

} // namespace Tovemark::Engine
