#pragma once

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiation.h"

namespace Tovemark::Engine {

/// One rigid thing in the solver: a Rigidbody with its colliders, or a collider that has no body. It keeps the solver's
/// body and the owner's transform in step. Private to this folder.
class Actor : public btRigidBody {
public:
    static constexpr float SMALLEST_MASS = 1e-4f;

    struct Pushes {
        Vec3 force{0};
        Vec3 torque{0};
        Vec3 torqueImpulse{0};
    };

    Actor(Component& owner, Rigidbody* body);
    ~Actor() override;

    static Actor& Of(const btCollisionObject* object) { return *static_cast<Actor*>(object->getUserPointer()); }

    Component& Owner() const { return m_owner; }
    Rigidbody* Body() const { return m_body; }
    bool IsDynamic() const { return m_body && !m_body->m_isKinematic; }
    bool IsInSolver() const { return getBroadphaseHandle() != nullptr; }
    bool CollidesWith(const Actor& other) const;

    void Enter();
    void Leave();
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the shape and the mass worked out again before the next step.
    void Invalidate() { m_stale = true; }
    /// Invalidates when a collider has moved or changed size within the actor.
    void CheckPlacement(Collider& collider);

    /// The collider behind a contact's part index.
    Collider* Part(int index) const;
    /// From the transform's origin, along its axes, in metres.
    Vec3 CenterOfMass() const { return m_centerOfMass; }
    /// 1 for each free axis and 0 for each locked one, of the three locks that begin with `x`.
    Vec3 FreeAxes(RigidbodyConstraints x) const;

    Pushes& Pending() { return m_pending; }
    Vec3 VelocityBeforeStep() const { return m_velocityBeforeStep; }
    void Halt();

    /// Takes over what the game has written to the transform, rebuilds if need be, and applies the pushes.
    void BeginStep(float step);
    /// How many pieces this step must be cut into so that a continuous body skips nothing.
    int SubstepsNeeded(float step) const;
    void EndStep();
    /// Takes over what the game has written, before any actor's Show moves the transforms below its own.
    void BeginShowing();
    /// Shows the pose that far from the step before last (0) to the last (1). False when it shows that already.
    bool Show(float fraction);

private:
    struct Piece {
        Collider* collider;
        std::shared_ptr<btConvexShape> shape;
        /// Relative to the owner's position and rotation.
        Pose pose;
    };

    bool TakeWrittenPose();
    void Rebuild();
    void BuildShape();
    void ApplySettings();
    void Withdraw();
    void MoveSolverBody();
    void FollowTransform(const btTransform& before, float step);
    void ApplyPushes(float step);
    Pose RelativePose(const Collider& collider) const;

    Component& m_owner;
    Rigidbody* m_body;
    std::vector<Collider*> m_colliders;
    std::vector<Piece> m_pieces;
    std::unique_ptr<btCollisionShape> m_composite;
    Vec3 m_centerOfMass{0};
    float m_thinnestHalfSize = 1;
    std::uint32_t m_layers = 0;
    std::uint32_t m_excludedLayers = 0;

    Pose m_pose;
    Pose m_previousPose;
    /// What the transform read after this last wrote or read it; any difference is the game's doing.
    Pose m_shownPose;
    std::uint32_t m_shownRevision = 0;
    std::optional<float> m_shownFraction;

    Pushes m_pending;
    Vec3 m_velocityBeforeStep{0};
    bool m_entered = false;
    bool m_stale = true;
};

} // namespace Tovemark::Engine
