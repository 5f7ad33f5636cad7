/*
 * Simulates one lace tip as a weight on a damped spring and lays a curve from the shoe to it. Each
 * late frame moves the tip, pulls it back within the lace's length, fills m_positions and hands
 * that one list to all strands. The tip is kept in world space, so it trails behind when the shoe
 * moves.
 */
#include "game/gameplay/rider/Laces.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr float SPRING_RAMP_SECONDS = 0.2f;
constexpr std::array<Vec3, 6> CAST_DIRECTIONS{{{0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

} // namespace

void Laces::Describe(Type<Laces>& type) {
    type.Field("m_positionCount", &Laces::m_positionCount)
        .Field("m_sphereRadius", &Laces::m_sphereRadius)
        .Field("m_castDistance", &Laces::m_castDistance)
        .Field("m_zizaRenderers", &Laces::m_zizaRenderers)
        .Field("m_RootOffset", &Laces::m_RootOffset)
        .Field("m_RootExtensionOffset", &Laces::m_RootExtensionOffset)
        .Field("m_WeightOffset", &Laces::m_WeightOffset)
        .Field("m_SpringStrength", &Laces::m_SpringStrength)
        .Field("m_Damping", &Laces::m_Damping)
        .Field("m_Length", &Laces::m_Length)
        .Field("m_Curvature", &Laces::m_Curvature)
        .Field("m_BaseColor", &Laces::m_BaseColor)
        .Field("m_Curve", &Laces::m_Curve)
        .Field("m_FlutterSpeed", &Laces::m_FlutterSpeed)
        .Field("m_FlutterHeight", &Laces::m_FlutterHeight)
        .Field("m_FlutterFrequency", &Laces::m_FlutterFrequency);
}

void Laces::OnCreate() {
    m_weight = transform()->Position();
    m_groundLayer = Layer("Ground");
    // LayCurve writes the first two points and the last without checking, so there must be at
    // least two.
    m_positionCount = std::max(m_positionCount, 2);
    m_positions.resize(m_positionCount);
    for (const Ref<ZizaRenderer>& strand : m_zizaRenderers) {
        strand->Initialize(m_positionCount, m_BaseColor, m_Curve);
    }
}

void Laces::OnLateFrame() {
    ApplyForces();
    if (glm::length(RelativeWeight()) > m_Length) {
        // Only the position is pulled in; the velocity stays as it was.
        SetRelativeWeight(Normalized(RelativeWeight()) * m_Length);
    }
    LayCurve();
    for (std::size_t i = 0; i < m_zizaRenderers.size(); ++i) {
        m_zizaRenderers[i]->ApplyPositions(m_positions, i % 2 == 0);
        m_zizaRenderers[i]->EnableLineRenderer();
    }
    // Raised after use, so the first frame runs on gravity alone. At 0.02 seconds a frame the
    // spring reaches full strength after ten frames.
    m_springRamp = Clamp01(m_springRamp + Time::Delta() / SPRING_RAMP_SECONDS);
}

void Laces::ApplyForces() {
    const float step = Time::FixedStep();
    const Vec3 pull = Physics::GRAVITY - RelativeWeight() * (m_SpringStrength * m_springRamp);
    m_weightVelocity = (m_weightVelocity + pull * step) * m_Damping;
    m_weight = AvoidGround(m_weight + m_weightVelocity * step);
}

Vec3 Laces::AvoidGround(Vec3 next) {
    for (const Vec3& direction : CAST_DIRECTIONS) {
        // Casts start from the present tip, not from the next one. If several directions hit, the
        // last decides the position, while every hit takes its share from the velocity.
        if (const auto hit = Physics::SphereCast(m_weight, m_sphereRadius, direction, m_castDistance, m_groundLayer)) {
            // Removes the part along the normal, so the tip slides: (1, -2, 0) on level ground
            // becomes (1, 0, 0).
            m_weightVelocity -= hit->normal * glm::dot(m_weightVelocity, hit->normal);
            next = hit->point + hit->normal * m_sphereRadius;
        }
    }
    return next;
}

void Laces::LayCurve() {
    const Vec3 start = RootExtension();
    const Vec3 end = Weight();
    // Halfway between the ends and lowered by m_Curvature; at 0 the lace is straight.
    const Vec3 control = (start + end) / 2.f - Axis::UP * m_Curvature;
    const double phase = Time::Now() * m_FlutterSpeed;
    m_positions[0] = Root();
    m_positions[1] = start;
    for (int i = 2; i < m_positionCount - 1; ++i) {
        // With ten points, indices 2 to 8 get 1/8 to 7/8; index 1 stands for 0 and index 9 for 1.
        const float t = static_cast<float>(i - 1) / static_cast<float>(m_positionCount - 2);
        const auto flutter = static_cast<float>(std::sin(phase + double{m_FlutterFrequency} * i)) * m_FlutterHeight;
        // Two nested Lerps make a quadratic Bezier curve. The flutter is scaled by the tip's
        // velocity, so a lace at rest lies still.
        m_positions[i] = Lerp(Lerp(start, control, t), Lerp(control, end, t), t) - m_weightVelocity * flutter;
    }
    m_positions.back() = end;
}

} // namespace Tovemark::Games::Brantlow::Game
