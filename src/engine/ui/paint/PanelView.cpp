/*
 * Draws a panel in two steps: it remakes the triangle mesh only when the panel's work, the scale
 * or the glyph atlas has changed, then issues one draw call for each batch. The shaders tell
 * glyphs from pictures by the field that each vertex carries, so both can share a batch.
 */
#include "engine/ui/paint/PanelView.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/text/GlyphAtlas.h"

namespace Tovemark::Engine {
namespace {

// Turns panel units into clip space and flips y. In a panel of 200 by 100, the position (50, 25)
// becomes (-0.5, 0.5).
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

// Where the sampled distance equals field.x, a glyph's coverage is 0.5; a larger field.y makes the
// ramp around that edge steeper.
constexpr auto FRAGMENT = R"(
uniform sampler2D firstPicture;
uniform sampler2D secondPicture;
uniform sampler2D glyphs;
in vec2 uv;
flat in vec4 color;
flat in vec2 field;
out vec4 outColor;
void main() {
    // A whole triangle takes one branch, so the textures' derivatives stay defined.
    if (field.y > 0.0) {
        outColor = color * clamp((texture(glyphs, uv).r - field.x) * field.y + 0.5, 0.0, 1.0);
    } else if (field.x < 0.5) {
        outColor = color * texture(firstPicture, uv, -0.5);
    } else {
        outColor = color * texture(secondPicture, uv, -0.5);
    }
})";

/// A picture whose file is still being decoded is left out until it is ready.
const GpuTexture& OnGpu(const Texture* picture) {
    static const Texture* const transparent = new Texture({1, 1});
    // No picture means white, which leaves the vertex colour as it is when the shader multiplies.
    const GpuTexture* ready = picture ? picture->OnGpuWhenReady() : &Texture::White().OnGpu();
    return ready ? *ready : transparent->OnGpu();
}

} // namespace

void PanelView::Draw(UiPanel& panel, float pixelsPerUnit) {
    panel.Refresh();
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The new key is stored whether or not it differs. An empty one differs from any key, so the
    // first call paints.
    if (const std::tuple now(panel.WorkDone(), pixelsPerUnit, atlas.Generation());
        std::exchange(m_paintedFor, now) != now) {
        Painter::Paint(panel, pixelsPerUnit, m_mesh);
        // Glyphs placed before the atlas changed under the painting are elsewhere now.
        if (atlas.Generation() != std::get<2>(now)) {
            // Stored before the second painting: if that one moves the atlas again, the next call
            // finds another generation and paints once more.
            std::get<2>(*m_paintedFor) = atlas.Generation();
            Painter::Paint(panel, pixelsPerUnit, m_mesh);
        }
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
    // Batches lie one after another in the index buffer: with counts of 6 and 12 they start at 0
    // and 6.
    std::size_t first = 0;
    for (const UiMesh::Batch& batch : m_mesh.batches) {
        // An upload binds its texture, so all of them come before any is given its unit.
        const GpuTexture& glyphs = atlas.Sheet().OnGpu();
        const GpuTexture& firstPicture = OnGpu(batch.pictures[0]);
        const GpuTexture& secondPicture = OnGpu(batch.pictures[1]);
        shader.Set("glyphs", glyphs, 2);
        shader.Set("secondPicture", secondPicture, 1);
        shader.Set("firstPicture", firstPicture, 0);
        m_geometry.Draw(first, batch.indexCount);
        first += batch.indexCount;
    }
}

} // namespace Tovemark::Engine
