/*
 * Runs a fragment shader over a whole picture and keeps the outcome in a target of its own. Apply
 * binds that target and leaves it bound, so a caller must bind its own before drawing on.
 */
#include "engine/render/passes/Filter.h"

#include "engine/render/gpu/Gpu.h"

namespace Tovemark::Engine {
namespace {

constexpr auto VERTEX = R"(
layout(location = 0) in vec2 point;
out vec2 uv;
void main() {
    uv = point;
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto INPUTS = "uniform sampler2D source;\nuniform vec2 reach;\nin vec2 uv;\nout vec4 result;\n";

} // namespace

Filter::Filter(const std::string& fragmentSource) : m_shader(VERTEX, INPUTS + fragmentSource) {
    // One triangle covers the target: its corners land at -1 and 3 in clip space, and the part
    // inside the view has `uv` from 0 to 1.
    m_triangle.SetVertices(std::array{Vec2(0, 0), Vec2(0, 2), Vec2(2, 0)});
    m_triangle.SetIndices(std::array{0U, 1U, 2U});
}

void Filter::Apply(const GpuTexture& source, Int2 size, Vec2 reach) {
    m_target.Bind(size);
    Gpu::SetState({});
    m_shader.Use();
    m_shader.Set("source", source);
    m_shader.Set("reach", reach);
    m_triangle.Draw(0, 3);
}

} // namespace Tovemark::Engine
