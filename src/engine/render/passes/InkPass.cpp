/*
 * Turns the solids' colours and region ids into the finished picture in the window. A filter first
 * marks the pixels where neighbouring ids differ; a second shader then lays sky behind the solids
 * and ink over the marked places. A small noise texture, filled once in the constructor, shifts
 * the place where both are read, which gives the hand-drawn wobble. Draw reads the solid pass's
 * textures, so that pass has to be drawn before it.
 */
#include "engine/render/passes/InkPass.h"

#include "engine/core/Time.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {
namespace {

// This many cells need one more grid point each way, so a sketch takes 41 by 23 texels and the
// four stacked ones 41 by 92.
constexpr Int2 SHEET_CELLS{40, 22};
/// Lines are sized for a picture of this height, and grow with it.
constexpr float NOMINAL_HEIGHT = 720;
constexpr int SKETCH_COUNT = 4;

// Compares the ids in `xy` across both diagonals of a square `reach` pixels wide, clamped to the
// picture. The stronger ink of the two in `z` counts, and a zero `w` on either side suppresses the
// line. With full ink, one differing diagonal gives 0.25 + 0.5 = 0.75 and two give 1.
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
out vec2 place;
void main() {
    place = point;
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
})";

// Adding 0.5 and dividing by the number of grid points aims at texel centres, so blending between
// texels stays within one sketch's rows. With `sketch` at 0 the noise vanishes: nothing shifts and
// the pressure is 1. At 1 the shift is at most 0.85 of `unit` each way, and the pressure lies
// between 0.75 and 1.25.
constexpr auto PAINT_FRAGMENT = R"(
uniform sampler2D colors;
uniform sampler2D edges;
uniform sampler2D wobble;
uniform vec2 unit;
uniform vec2 edgeShift;
uniform vec3 ink;
uniform float sketch;
uniform vec2 cells;
uniform float layers;
uniform float layer;
uniform vec2 elevation; // the slope of the view at the bottom and the top
uniform vec3 zenith;
uniform vec3 haze;
in vec2 place;
out vec4 outColor;
vec2 uv;
float Edge(vec2 offset) { return texture(edges, uv + edgeShift + offset * unit).r; }
void main() {
    vec3 noise = (texture(wobble, (place * cells + 0.5) / vec2(cells.x + 1.0, (cells.y + 1.0) * layers) +
                  vec2(0.0, layer)).rgb - 0.5) * sketch;
    uv = place + noise.xy * unit * 1.7;
    float pressure = 1.0 + noise.z * 0.5;
    vec3 sky = mix(haze, zenith, smoothstep(-0.04, 0.3, mix(elevation.x, elevation.y, place.y)));
#if defined(FINE)
    // Four samples a pixel's width apart gather the finer picture of the lines into each pixel, as one sample does at
    // the window's size; the finer picture is what takes the stair steps out.
    vec4 around = vec4(Edge(vec2(-0.5, -0.5)), Edge(vec2(0.5, -0.5)), Edge(vec2(-0.5, 0.5)), Edge(vec2(0.5, 0.5)));
    float cover = min(dot(around, vec4(0.25)) * pressure * 2.2, 1.0);
#elif defined(SMOOTH)
    // The line runs across the slope of its coverage, which the neighbouring pixels give for nothing; two more samples
    // along it take the stair steps out.
    float here = Edge(vec2(0.0));
    vec2 along = vec2(-dFdy(here), dFdx(here)) * 2.0;
    along *= 2.8 / (length(along) + 0.45);
    float cover = here * 0.56 + (Edge(along) + Edge(-along)) * 0.22;
    cover = clamp(cover * pressure * 2.9 - 0.25, 0.0, 1.0);
#else
    float cover = min(Edge(vec2(0.0)) * pressure * 2.2, 1.0);
#endif
    vec4 solid = texture(colors, uv);
    outColor = vec4(mix(solid.rgb + sky * (1.0 - solid.a), ink, cover), 1.0);
})";

// Gives the line width in whole pixels, at least 1: a height of 1080 gives 1.5 - 0.1, rounded to
// 1, and 1440 gives 1.9, rounded to 2.
int EdgeReach(Int2 size) {
    return std::max(1, RoundToInt(static_cast<float>(size.y) / NOMINAL_HEIGHT - 0.1f));
}

/// A point of the grid, 0 to 1 in each of its three channels, for each of the sketches.
Vec3 Noise(Vec2 point, float sketch) {
    // The sketch number shifts the input, so each sketch gets a different pattern from the same
    // grid.
    const float base = glm::dot(point, Vec2(127.1f, 311.7f)) + sketch * 17.3f;
    return glm::fract(glm::sin(Vec3(base, base + 1.7f, base + 4.1f)) * 4375.85f);
}

// The angles in radians at the bottom and top of the view. A level camera with a 60 degree field
// gives about -0.52 and 0.52, so the sky reaches its full zenith colour, at 0.3, some 79% of the
// way up.
Vec2 Elevation(const Camera& camera) {
    const float pitch = std::asin(std::clamp(camera.transform()->Forward().y, -1.f, 1.f));
    const float half = glm::radians(camera.FieldOfView()) / 2;
    return {pitch - half, pitch + half};
}

} // namespace

// The fragment source begins with a line break, which ends the `#define` put in front of it.
InkPass::InkPass()
    : m_edges(FIND_EDGES), m_plainShader(PAINT_VERTEX, PAINT_FRAGMENT),
      m_smoothShader(PAINT_VERTEX, std::string("#define SMOOTH") + PAINT_FRAGMENT),
      m_fineShader(PAINT_VERTEX, std::string("#define FINE") + PAINT_FRAGMENT),
      m_wobble(Int2(SHEET_CELLS.x + 1, (SHEET_CELLS.y + 1) * SKETCH_COUNT)) {
    m_triangle.SetVertices(std::array{Vec2(0, 0), Vec2(0, 2), Vec2(2, 0)});
    m_triangle.SetIndices(std::array{0U, 1U, 2U});
    const std::span<std::uint8_t> bytes = m_wobble.EditPixels();
    for (std::size_t texel = 0; texel * 4 < bytes.size(); ++texel) {
        // Texels run row by row through the stacked sketches: texel 943 is 41 * 23, so it is point
        // (0, 23), which is row 0 of sketch 1.
        const Int2 point(static_cast<int>(texel) % (SHEET_CELLS.x + 1), static_cast<int>(texel) / (SHEET_CELLS.x + 1));
        const Vec3 noise = Noise(Vec2(point.x, point.y % (SHEET_CELLS.y + 1)) / Vec2(SHEET_CELLS),
                                 static_cast<float>(point.y / (SHEET_CELLS.y + 1)));
        for (int channel = 0; channel < 4; ++channel) {
            bytes[texel * 4 + channel] = channel < 3 ? static_cast<std::uint8_t>(noise[channel] * 255 + 0.5f) : 255;
        }
    }
}

void InkPass::Draw(const Camera& camera, const SolidPass& solids, InkStyle style) {
    const EdgeEffect& effect = camera.Edges();
    const int changes = EdgeEffect::ChangesPerSecondOverride.value_or(effect.changesPerSecond);
    const Int2 size = solids.Regions().Size();
    const int reach = EdgeReach(size);
    // This binds the filter's own target, so it has to come before BindScreen. No state is set
    // here afterwards; the painting uses what Apply has set.
    m_edges.Apply(solids.Regions(), size, Vec2(reach));

    RenderTarget::BindScreen();
    Shader& shader = style == InkStyle::Fine     ? m_fineShader
                     : style == InkStyle::Smooth ? m_smoothShader
                                                 : m_plainShader;
    shader.Use();
    shader.Set("colors", solids.Colors(), 0);
    shader.Set("edges", m_edges.Result(), 1);
    // One line width as a fraction of the picture, so the offsets in the shader do not depend on
    // its size.
    shader.Set("unit", static_cast<float>(reach) / Vec2(size));
    // An odd reach finds edges half a pixel below and left of where they are.
    shader.Set("edgeShift", (reach % 2 == 0 ? 0 : -0.5f) / Vec2(size));
    shader.Set("sketch", EdgeEffect::SketchEdgesOverride.value_or(effect.sketchEdges) ? 1.f : 0.f);
    shader.Set("wobble", m_wobble.OnGpu(), 2);
    shader.Set("cells", Vec2(SHEET_CELLS));
    shader.Set("layers", static_cast<float>(SKETCH_COUNT));
    // At 6 changes a second, 1.5 seconds gives 9, which wraps to sketch 1 and layer 0.25. With 0
    // changes it stays at sketch 0. The wrap is done in doubles, so a long running time does not
    // coarsen the steps.
    const double sketch = std::floor(std::fmod(Time::UnscaledNow() * changes, SKETCH_COUNT));
    shader.Set("layer", static_cast<float>(sketch / SKETCH_COUNT));
    shader.Set("ink", Vec3(effect.color.ToVec4()));
    shader.Set("elevation", Elevation(camera));
    shader.Set("zenith", Vec3(camera.SkyColor().ToVec4()));
    shader.Set("haze", Vec3(camera.HazeColor().ToVec4()));
    m_triangle.Draw(0, 3);
}

} // namespace Tovemark::Engine
