#pragma once

#include "engine/physics/Actor.h"
#include "engine/physics/ContactReport.h"

namespace Tovemark::Engine {

class Joint;

/// The solver and everything that is active in it, in activation order. Private to this folder.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    btDiscreteDynamicsWorld& Solver() { return m_solver; }
    std::vector<Collider*>& Colliders() { return m_colliders; }
    std::vector<Joint*>& Joints() { return m_joints; }

    void Add(Actor& actor);
    void Remove(Actor& actor);
    /// Takes an actor out of the solver, with the joints that hold it, and wakes what it supported.
    void Withdraw(Actor& actor);
    Actor* BodyActorAbove(const SceneObject& object) const;
    /// Gives the active colliders at and below an object to the bodies that now own them.
    static void Regroup(const SceneObject& top);

    void ForEachActorIn(const btVector3& min, const btVector3& max, const std::function<void(Actor&)>& visit);
    void WakeAround(const Actor& actor);

    void Step(float step);
    void Show(float fraction);

private:
    struct Dynamics : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        /// Actors work out kinematic velocities themselves, for the whole step rather than its first piece.
        void saveKinematicState(btScalar) override {}
    };

    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PhysicsWorld();
    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration m_configuration{PoolSizes()};
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_impulses;
    Dynamics m_solver{&m_dispatcher, &m_broadphase, &m_impulses, &m_configuration};
    Filter m_filter;

    std::vector<Actor*> m_actors;
    std::unordered_map<const SceneObject*, Actor*> m_bodyActors;
    std::vector<Collider*> m_colliders;
    std::vector<Joint*> m_joints;
    ContactReport m_report;
};

} // namespace Tovemark::Engine
