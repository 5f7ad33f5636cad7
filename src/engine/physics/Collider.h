#pragma once

#include "engine/scene/SceneObject.h"

class btConvexShape;

namespace Tovemark::Engine {

class Actor;
class Rigidbody;

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};
};

/// A solid shape or a trigger volume. It is part of the nearest Rigidbody at or above it, and without one it stands
/// still unless its transform is moved. It follows the world scale, also through 0 and mirroring.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    Ref<Rigidbody> AttachedRigidbody() const;
    Bounds WorldBounds();

    /// A trigger stops nothing. It reports the colliders inside it, as long as one of the two has a body.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);

protected:
    /// The shape about its own centre, at a scale that is nowhere 0.
    virtual std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Actor;
    friend class ContactReport;
    friend class Physics;
    friend class PhysicsWorld;

    /// Remakes the shape if the scale has changed.
    const btConvexShape& Shape();
    Vec3 WorldCenter() const { return transform()->TransformPoint(m_center); }
    /// Follows a change of parent or pose; called before each step.
    void Sync();
    void JoinActor();
    void LeaveActor();

    Vec3 m_center{0};
    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0;

    /// Shared with the actor, which uses the old shape until it has been rebuilt.
    std::shared_ptr<btConvexShape> m_shape;
    Vec3 m_shapeScale{0};
    Actor* m_actor = nullptr;
    std::unique_ptr<Actor> m_ownActor;
    std::uint32_t m_seenRevision = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 m_size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float m_radius = 0.5f;
};

NAMED_ENUM(CapsuleAxis, int, X, Y, Z);

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float m_radius = 0.5f;
    /// From tip to tip.
    float m_height = 2;
    CapsuleAxis m_axis = CapsuleAxis::Y;
};

/// The hull of a set of points around its centre.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> m_points;
};

} // namespace Tovemark::Engine
