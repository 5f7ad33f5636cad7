/*
 * Draws the solids into two pictures, one of shaded colour and one of region ids and ink strength
 * for finding outlines. Before that, the shadow casters are flattened onto the ground in a
 * separate target and softened, and the solid shader looks that picture up by screen position.
 * Both steps go through the same batches and the same placement code, so a shadow bends along with
 * its solid.
 */
#include "engine/render/passes/SolidPass.h"

#include "engine/render/Camera.h"
#include "engine/render/gpu/Gpu.h"

namespace Tovemark::Engine {
namespace {

// The matrix takes up locations 4 to 7, which is why `tint` is at 8. The bend is a triangle wave
// between -1 and 1, scaled by the wiggle and added before the matrix, so it grows with the solid's
// scale.
constexpr std::string_view PLACEMENT = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float region;
layout(location = 4) in mat4 matrix;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 style; // outline id, ink, wiggle, wiggle phase
uniform mat4 viewProjection;
uniform vec3 sunlight;

vec3 WorldPosition() {
    vec3 bend = abs(fract((position.yzx + position.zxy) * 1.3 + style.w * vec3(0.37, 0.29, 0.43)) - 0.5) * 4.0 - 1.0;
    return (matrix * vec4(position + bend * style.z, 1.0)).xyz;
}
)";

// Slides each point along the light to y = 0. For a light of (1, -2, 0), a point at height 2 moves
// by (1, -2, 0). The light must not be level, as its y is a divisor.
constexpr auto SHADOW_VERTEX = R"(
out float height;
void main() {
    vec3 world = WorldPosition();
    height = world.y;
    gl_Position = viewProjection * vec4(world - sunlight * (world.y / sunlight.y), 1.0);
})";

// Parts below 0.07 cast nothing. The solid shader lays shadows only on surfaces up to that same
// height, so the two numbers belong together.
constexpr auto SHADOW_FRAGMENT = R"(
in float height;
out vec4 shadow;
void main() {
    if (height < 0.07) discard;
    shadow = vec4(1.0);
})";

constexpr auto SOFTEN = R"(
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    result = (texture(source, uv + reach) + texture(source, uv - reach) + texture(source, uv + across) +
              texture(source, uv - across)) * 0.25;
})";

// The cross products transform normals correctly under uneven scaling without an inverse. A
// mirroring matrix flips their sign, which `handedness` undoes. The id is split into two bytes, so
// 300 is stored as 44 and 1; `w` is 0 for region 0 or no ink.
constexpr auto SOLID_VERTEX = R"(
uniform float handedness;
flat out vec4 paint;
flat out vec4 outline;
out vec3 surface; // how squarely the sun meets it, its height, its distance
void main() {
    vec3 world = WorldPosition();
    gl_Position = viewProjection * vec4(world, 1.0);
    mat3 axes = mat3(matrix);
    vec3 facing = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * normal;
    surface = vec3(dot(normalize(facing) * handedness, -sunlight), world.y, gl_Position.w);
    paint = color * tint;

    int id = int(style.x) + int(region);
    outline = vec4(vec2(id & 255, (id >> 8) & 255) / 255.0, style.y, sign(region * style.y));
})";

// Shade starts where the sun's dot product falls below -0.12 and is full at -0.16; a paint alpha
// of 0 turns it off. The larger of shade and shadow counts, so they do not add up. Haze stops at
// 0.8 and thins ink by the square: half haze leaves a quarter.
constexpr auto SOLID_FRAGMENT = R"(
uniform sampler2D shadows;
uniform vec2 pixel;
uniform vec3 haze;
uniform vec2 hazeRange;
flat in vec4 paint;
flat in vec4 outline;
in vec3 surface;
layout(location = 0) out vec4 outColor;
layout(location = 1) out vec4 outRegion;
const vec3 SHADE = vec3(0.82, 0.79, 0.86);
void main() {
    float turnedAway = clamp((-0.12 - surface.x) * 25.0, 0.0, 1.0) * paint.a;
    float shadow = texture(shadows, gl_FragCoord.xy * pixel).r * step(surface.y, 0.07);
    float far = clamp((surface.z - hazeRange.x) * hazeRange.y, 0.0, 0.8);
    vec3 lit = paint.rgb * mix(vec3(1.0), SHADE, max(turnedAway, shadow * 0.85));
    outColor = vec4(mix(lit, haze, far), 1.0);
    outRegion = vec4(outline.xy, outline.z * (1.0 - far) * (1.0 - far), outline.w);
})";

void DrawBatch(const DrawList::Batch& batch, bool depth) {
    // Mirroring reverses the winding of the triangles, so the faces to drop are then the front
    // ones.
    Gpu::SetState({.cull = batch.mirrored ? Cull::Front : Cull::Back, .depth = depth});
    const Mesh::SubMesh range = batch.mesh->SubMeshes()[batch.subMesh];
    Geometry& geometry = batch.mesh->OnGpu();
    geometry.SetInstances(batch.instances);
    geometry.Draw(range.firstIndex, range.indexCount, batch.instances.size());
}

} // namespace

SolidPass::SolidPass()
    : m_shader(std::string(PLACEMENT) + SOLID_VERTEX, SOLID_FRAGMENT),
      m_shadowShader(std::string(PLACEMENT) + SHADOW_VERTEX, SHADOW_FRAGMENT), m_softShadows(SOFTEN) {}

void SolidPass::DrawShadows(const DrawList& list, Int2 size) {
    m_shadows.Bind(size);
    RenderTarget::Clear({});
    m_shadowShader.Use();
    m_shadowShader.Set("viewProjection", list.Viewer().ViewProjection());
    m_shadowShader.Set("sunlight", DrawList::SUNLIGHT);
    for (const DrawList::Batch* batch : list.Batches()) {
        // A size of 0 turns shadows off. The target is still cleared and softened, so Draw has a
        // picture to read.
        if (batch->castsShadows && size.x > 0) {
            DrawBatch(*batch, false);
        }
    }
    // The reach is 1 texel across and half a texel up, as fractions of the texture. It uses the
    // texture's own size, because `size` may be 0.
    m_softShadows.Apply(m_shadows.Output(), size, Vec2(1, 0.5f) / Vec2(m_shadows.Output().Size()));
}

void SolidPass::Draw(const DrawList& list, Int2 size, Int2 shadowSize) {
    // This binds other targets and shaders, so it must be finished before the solids' own are set
    // up.
    DrawShadows(list, shadowSize);

    const Camera& camera = list.Viewer();
    m_target.Bind(size);
    RenderTarget::Clear({});
    RenderTarget::Clear(Color::Black(), 1);
    m_shader.Use();
    m_shader.Set("viewProjection", camera.ViewProjection());
    m_shader.Set("sunlight", DrawList::SUNLIGHT);
    m_shader.Set("shadows", m_softShadows.Result());
    m_shader.Set("pixel", 1.f / Vec2(size));
    m_shader.Set("haze", Vec3(camera.HazeColor().ToVec4()));
    // The shader multiplies by the inverse of the range: from 20 to 70 it is 0.02, so a distance
    // of 45 gives 0.5. The two ends must differ.
    m_shader.Set("hazeRange", Vec2(camera.HazeRange().x, 1 / (camera.HazeRange().y - camera.HazeRange().x)));
    for (const DrawList::Batch* batch : list.Batches()) {
        m_shader.Set("handedness", batch->mirrored ? -1.f : 1.f);
        DrawBatch(*batch, true);
    }
}

} // namespace Tovemark::Engine
