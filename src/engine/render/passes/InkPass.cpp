#include "engine/render/passes/InkPass.h"

#include "engine/core/Time.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {
namespace {

constexpr Int2 SHEET_CELLS{40, 22};
/// Lines are sized for a picture of this height, and grow with it.
constexpr float NOMINAL_HEIGHT = 720;
constexpr double SKETCH_COUNT = 4;

constexpr auto FIND_EDGES = R"(
float Between(vec4 a, vec4 b) { return a.xy == b.xy ? 0.0 : max(a.z, b.z) * a.w * b.w; }
void main() {
    ivec2 low = max(ivec2(gl_FragCoord.xy) - ivec2(reach) / 2, 0);
    ivec2 high = min(low + ivec2(reach), textureSize(source, 0) - 1);
    float rising = Between(texelFetch(source, low, 0), texelFetch(source, high, 0));
    float falling = Between(texelFetch(source, ivec2(low.x, high.y), 0), texelFetch(source, ivec2(high.x, low.y), 0));
    result = vec4((rising + falling) * 0.25 + max(rising, falling) * 0.5);
})";

constexpr auto PAINT_VERTEX = R"(
layout(location = 0) in vec2 point;
uniform vec2 unit;
uniform float sketch;
uniform float seed;
uniform vec2 elevation; // the slope of the view at the bottom and the top
uniform vec3 zenith;
uniform vec3 haze;
out vec2 uv;
out float pressure;
out vec3 sky;
void main() {
    vec3 noise = fract(sin(dot(point, vec2(127.1, 311.7)) + seed * 17.3 + vec3(0.0, 1.7, 4.1)) * 4375.85) - 0.5;
    uv = point + noise.xy * unit * 1.7 * sketch;
    pressure = 1.0 + noise.z * 0.5 * sketch;
    sky = mix(haze, zenith, smoothstep(-0.04, 0.3, mix(elevation.x, elevation.y, point.y)));
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto PAINT_FRAGMENT = R"(
uniform sampler2D colors;
uniform sampler2D edges;
uniform vec2 unit;
uniform vec2 edgeShift;
uniform vec3 ink;
in vec2 uv;
in float pressure;
in vec3 sky;
out vec4 outColor;
float Edge(vec2 offset) { return texture(edges, uv + edgeShift + offset * unit).r; }
void main() {
#ifdef SMOOTH
    vec4 around = vec4(Edge(vec2(-0.5, -0.5)), Edge(vec2(0.5, -0.5)), Edge(vec2(-0.5, 0.5)), Edge(vec2(0.5, 0.5)));
    vec2 along = vec2(around.x + around.y - around.z - around.w, around.y + around.w - around.x - around.z);
    along *= 2.8 / (length(along) + 0.45);
    float cover = dot(around, vec4(0.14)) + (Edge(along) + Edge(-along)) * 0.22;
    cover = clamp(cover * pressure * 2.9 - 0.25, 0.0, 1.0);
#else
    float cover = min(Edge(vec2(0.0)) * pressure * 2.2, 1.0);
#endif
    vec4 solid = texture(colors, uv);
    outColor = vec4(mix(solid.rgb + sky * (1.0 - solid.a), ink, cover), 1.0);
})";

int EdgeReach(Int2 size) {
    return std::max(1, RoundToInt(static_cast<float>(size.y) / NOMINAL_HEIGHT - 0.1f));
}

Vec2 Elevation(const Camera& camera) {
    const float pitch = std::asin(std::clamp(camera.transform()->Forward().y, -1.f, 1.f));
    const float half = glm::radians(camera.FieldOfView()) / 2;
    return {pitch - half, pitch + half};
}

} // namespace

InkPass::InkPass()
    : m_edges(FIND_EDGES), m_plainShader(PAINT_VERTEX, PAINT_FRAGMENT),
      m_smoothShader(PAINT_VERTEX, std::string("#define SMOOTH") + PAINT_FRAGMENT) {
    MeshData grid;
    std::vector<Vec2> points;
    for (int y = 0; y <= SHEET_CELLS.y; ++y) {
        for (int x = 0; x <= SHEET_CELLS.x; ++x) {
            grid.AddVertex({points.emplace_back(Vec2(x, y) / Vec2(SHEET_CELLS)), 0}, Axis::FORWARD);
        }
    }
    grid.JoinRows(SHEET_CELLS.y + 1, SHEET_CELLS.x + 1);
    m_sheet.SetVertices(points);
    m_sheet.SetIndices(grid.indices);
    m_sheetIndexCount = grid.indices.size();
}

void InkPass::Draw(const Camera& camera, const SolidPass& solids, bool smooth) {
    const EdgeEffect& effect = camera.Edges();
    const int changes = EdgeEffect::ChangesPerSecondOverride.value_or(effect.changesPerSecond);
    const Int2 size = solids.Regions().Size();
    const int reach = EdgeReach(size);
    m_edges.Apply(solids.Regions(), size, Vec2(reach));

    RenderTarget::BindScreen();
    Shader& shader = smooth ? m_smoothShader : m_plainShader;
    shader.Use();
    shader.Set("colors", solids.Colors(), 0);
    shader.Set("edges", m_edges.Result(), 1);
    shader.Set("unit", static_cast<float>(reach) / Vec2(size));
    // An odd reach finds edges half a pixel below and left of where they are.
    shader.Set("edgeShift", (reach % 2 == 0 ? 0 : -0.5f) / Vec2(size));
    shader.Set("sketch", EdgeEffect::SketchEdgesOverride.value_or(effect.sketchEdges) ? 1.f : 0.f);
    shader.Set("seed", static_cast<float>(std::floor(std::fmod(Time::UnscaledNow() * changes, SKETCH_COUNT))));
    shader.Set("ink", Vec3(effect.color.ToVec4()));
    shader.Set("elevation", Elevation(camera));
    shader.Set("zenith", Vec3(camera.SkyColor().ToVec4()));
    shader.Set("haze", Vec3(camera.HazeColor().ToVec4()));
    m_sheet.Draw(0, m_sheetIndexCount);
}

} // namespace Tovemark::Engine
