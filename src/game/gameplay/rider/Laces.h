#pragma once

#include "game/gameplay/rider/ZizaRenderer.h"

namespace Tovemark::Games::Brantlow::Game {

/// Dangling shoelaces. One tip hangs on a spring; the curve to it serves all strands, every other one mirrored.
class Laces : public SuperBehaviour {
public:
    static void Describe(Type<Laces>& type);

    /// Where a lace leaves the shoe, where it begins to hang, and where its tip is drawn.
    Vec3 Root() const { return transform()->TransformPoint(m_RootOffset); }
    Vec3 RootExtension() const { return transform()->TransformPoint(m_RootExtensionOffset); }
    Vec3 Weight() const { return m_weight + Vec3(transform()->LocalToWorld() * Vec4(m_WeightOffset, 0)); }

    /// The simulated tip, from the transform.
    Vec3 RelativeWeight() const { return m_weight - transform()->Position(); }
    void SetRelativeWeight(Vec3 offset) { m_weight = offset + transform()->Position(); }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ApplyForces();
    Vec3 AvoidGround(Vec3 next);
    void LayCurve();

    Vec3 m_weight{0};
    Vec3 m_weightVelocity{0};
    std::vector<Vec3> m_positions;
    int m_positionCount = 10;
    float m_sphereRadius = 0.02f;
    float m_castDistance = 0.1f;
    LayerMask m_groundLayer;
    std::vector<Ref<ZizaRenderer>> m_zizaRenderers;
    Vec3 m_RootOffset{0, 0, 0.1f};
    Vec3 m_RootExtensionOffset{0, -0.1f, 0.1f};
    Vec3 m_WeightOffset{0, 0, 0.13f};
    float m_SpringStrength = 5;
    /// How much of that strength is at work.
    float m_springRamp = 0;
    float m_Damping = 0.925f;
    float m_Length = 0.3f;
    float m_Curvature = 0;
    Color m_BaseColor = Color::White();
    Curve m_Curve{{0, 0.05f}, {0.85f, 0.05f}, {1, 0.02f}};
    float m_FlutterSpeed = 10;
    float m_FlutterHeight = 0.01f;
    float m_FlutterFrequency = 0.5f;
};

} // namespace Tovemark::Games::Brantlow::Game
