#include "engine/ui/paint/PanelView.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/text/GlyphAtlas.h"

namespace Tovemark::Engine {
namespace {

constexpr auto VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inField;
uniform vec2 panelSize;
out vec2 uv;
flat out vec4 color;
flat out vec2 field;
void main() {
    uv = inUv;
    color = inColor;
    field = inField;
    gl_Position = vec4((position / panelSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr auto FRAGMENT = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
in vec2 uv;
flat in vec4 color;
flat in vec2 field;
out vec4 outColor;
void main() {
    vec4 texel = texture(picture, uv, -0.5);
    float coverage = clamp((texture(glyphs, uv).r - field.x) * field.y + 0.5, 0.0, 1.0);
    outColor = color * (field.y > 0.0 ? vec4(coverage) : texel);
})";

} // namespace

void PanelView::Draw(UiPanel& panel, float pixelsPerUnit) {
    panel.Refresh();
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (const std::tuple now(panel.WorkDone(), pixelsPerUnit, atlas.Generation());
        std::exchange(m_paintedFor, now) != now) {
        Painter::Paint(panel, pixelsPerUnit, m_mesh);
        m_geometry.SetVertices(m_mesh.vertices);
        m_geometry.SetIndices(m_mesh.indices);
    }
    if (m_mesh.batches.empty()) {
        return;
    }

    static Shader shader(VERTEX, FRAGMENT);
    Gpu::SetState({.blend = Blend::Premultiplied});
    shader.Use();
    shader.Set("panelSize", panel.Size());
    std::size_t first = 0;
    for (const UiMesh::Batch& batch : m_mesh.batches) {
        const GpuTexture& picture = (batch.picture ? *batch.picture : Texture::White()).OnGpu();
        shader.Set("glyphs", atlas.Sheet().OnGpu(), 1);
        shader.Set("picture", picture, 0);
        m_geometry.Draw(first, batch.indexCount);
        first += batch.indexCount;
    }
}

} // namespace Tovemark::Engine
