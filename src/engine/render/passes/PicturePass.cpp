/*
 * Blends pictures over what is already in the window, decals first and quads on top. A decal is a
 * box: its shader works out from the depth texture which point of the solids each pixel shows, and
 * paints it if it lies in the box. Quads are turned into clip space on the CPU, gathered into one
 * buffer and drawn in stretches that share a texture. Both shaders compare against the depth
 * texture themselves, and both blend premultiplied colours.
 */
#include "engine/render/passes/PicturePass.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/mesh/Shapes.h"

namespace Tovemark::Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

constexpr auto DECAL_VERTEX = R"(
layout(location = 0) in vec3 position;
uniform mat4 boxToClip;
void main() { gl_Position = boxToClip * vec4(position, 1.0); })";

// Undoes the projection to find the solid's point in the box's own space, where the box reaches
// from -0.5 to 0.5. Points outside give zero, which leaves the window as it was under
// premultiplied blending.
constexpr auto DECAL_FRAGMENT = R"(
uniform sampler2D picture;
uniform sampler2D depth;
uniform vec2 pixel;
uniform mat4 clipToBox;
uniform vec4 area;
uniform vec4 color;
out vec4 outColor;
void main() {
    vec2 screen = gl_FragCoord.xy * pixel;
    vec4 point = clipToBox * vec4(vec3(screen, texture(depth, screen).r) * 2.0 - 1.0, 1.0);
    vec3 inBox = point.xyz / point.w;
    vec4 texel = texture(picture, mix(area.xy, area.zw, clamp(inBox.xy + 0.5, 0.0, 1.0)));
    outColor = all(lessThan(abs(inBox), vec3(0.5))) ? texel * color : vec4(0.0);
})";

constexpr auto QUAD_VERTEX = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = inUv;
    color = inColor;
    gl_Position = clip;
})";

// A quad is hidden where the solids are nearer, with the depth change across one pixel as leeway
// for quads lying on a surface. A positive `fieldEdge` treats red as a field: a value equal to the
// edge gives half coverage, and the ramp about it is one pixel wide. The 1e-4 prevents a division
// by zero where red is constant.
constexpr auto QUAD_FRAGMENT = R"(
uniform sampler2D picture;
uniform sampler2D depth;
uniform vec2 pixel;
uniform float fieldEdge;
in vec2 uv;
flat in vec4 color;
out vec4 outColor;
void main() {
    vec4 texel = texture(picture, uv);
    float nearest = gl_FragCoord.z - fwidth(gl_FragCoord.z);
    float inside = clamp((texel.r - fieldEdge) / max(fwidth(texel.r), 1e-4) + 0.5, 0.0, 1.0);
    outColor = (fieldEdge > 0.0 ? vec4(inside) : texel) * color * step(nearest, texture(depth, gl_FragCoord.xy * pixel).r);
})";

// Alpha is set to 1 before scaling, or it would be multiplied by itself: 0.5 has to stay 0.5, not
// become 0.25.
Vec4 Premultiplied(Color color) {
    return color.WithAlpha(1).ToVec4() * color.a;
}

void Begin(Shader& shader, const GpuTexture& depth) {
    shader.Use();
    shader.Set("depth", depth, 1);
    shader.Set("pixel", 1.f / Vec2(Window::Size()));
}

} // namespace

PicturePass::PicturePass()
    : m_decalShader(DECAL_VERTEX, DECAL_FRAGMENT), m_quadShader(QUAD_VERTEX, QUAD_FRAGMENT),
      m_cube(Shapes::Box(Vec3(1))) {
    // One default instance is enough, as the decal shader reads only the position and gets each
    // box's placement from a uniform.
    m_cube.OnGpu().SetInstances(std::array{MeshInstance()});
}

void PicturePass::Draw(const DrawList& list, const GpuTexture& depth) {
    if (!list.Decals().empty()) {
        DrawDecals(list, depth);
    }
    if (!list.Quads().empty()) {
        UploadQuads(list);
        DrawQuads(list, depth);
    }
}

void PicturePass::DrawDecals(const DrawList& list, const GpuTexture& depth) {
    // Drawing only the far faces keeps a decal visible when the camera is inside its box, and
    // still covers each pixel just once.
    Gpu::SetState({.blend = Blend::Premultiplied, .cull = Cull::Front});
    Begin(m_decalShader, depth);
    const Mat4 viewProjection = list.Viewer().ViewProjection();
    for (const Decal& decal : list.Decals()) {
        // A decal whose picture is not ready is left out of this frame.
        const GpuTexture* picture = decal.sprite->Sheet().OnGpuWhenReady();
        if (!picture) {
            continue;
        }
        const Mat4 boxToClip = viewProjection * decal.box;
        m_decalShader.Set("boxToClip", boxToClip);
        // The inverse is taken in doubles and narrowed afterwards, since it has to turn depths
        // back into positions precisely.
        m_decalShader.Set("clipToBox", Mat4(glm::inverse(glm::dmat4(boxToClip))));
        m_decalShader.Set("picture", *picture);
        m_decalShader.Set("area", Vec4(decal.sprite->Uv({0, 1}), decal.sprite->Uv({1, 0})));
        m_decalShader.Set("color", Premultiplied(decal.color));
        m_cube.OnGpu().Draw(0, m_cube.Data().indices.size());
    }
}

void PicturePass::UploadQuads(const DrawList& list) {
    const Mat4 viewProjection = list.Viewer().ViewProjection();
    const Vec2 window = Window::Size();
    m_vertices.clear();
    m_indices.clear();
    for (const Quad& quad : list.Quads()) {
        for (const std::uint32_t index : QUAD_INDICES) {
            // The indices are added before the quad's vertices, while the size is still its first
            // vertex: the second quad gets 4, 5, 6, 4, 6, 7.
            m_indices.push_back(m_vertices.size() + index);
        }
        // These must follow the order of the quad's corners, with which they are paired by index.
        const std::array<Vec2, 4> uvs{
            quad.uvMin, {quad.uvMax.x, quad.uvMin.y}, quad.uvMax, {quad.uvMin.x, quad.uvMax.y}};
        for (std::size_t i = 0; i < uvs.size(); ++i) {
            const Vec3 corner = quad.corners.at(i);
            // On screen, x is measured in the same unit as y: in a window of 1600 by 800, x = 1
            // becomes 0.5. A depth of -1 is the nearest there is, so no solid hides such a quad.
            const Vec4 clip = quad.onScreen ? Vec4(corner.x * window.y / window.x, corner.y, -1, 1)
                                            : viewProjection * Vec4(corner, 1);
            m_vertices.push_back({clip, uvs.at(i), Premultiplied(quad.color)});
        }
    }
    m_quads.SetVertices(m_vertices);
    m_quads.SetIndices(m_indices);
}

void PicturePass::DrawQuads(const DrawList& list, const GpuTexture& depth) {
    Gpu::SetState({.blend = Blend::Premultiplied});
    Begin(m_quadShader, depth);
    const std::vector<Quad>& quads = list.Quads();
    for (std::size_t first = 0, end = 1; end <= quads.size(); ++end) {
        // Only neighbours are merged, which keeps the list's order for blending. Textures A, A, B
        // give one draw of 12 indices and one of 6. The size is tested first, so `quads[end]` is
        // not read past the end.
        if (end == quads.size() || quads[end].texture != quads[first].texture ||
            quads[end].fieldEdge != quads[first].fieldEdge) {
            m_quadShader.Set("picture", *quads[first].texture);
            m_quadShader.Set("fieldEdge", quads[first].fieldEdge);
            m_quads.Draw(first * QUAD_INDICES.size(), (end - first) * QUAD_INDICES.size());
            first = end;
        }
    }
}

} // namespace Tovemark::Engine
