#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Joint.h"

namespace Tovemark::Engine {
namespace {

constexpr int MAX_SUBSTEPS = 32;
/// A tall stack needs this many to stand straight; the solver stops as soon as its corrections are negligible.
constexpr int SOLVER_ITERATIONS = 80;
constexpr float NEGLIGIBLE_CORRECTION = 1e-9f;
/// The solver's pools of touching pairs are filled in advance, so their whole size is resident. A level has a few
/// hundred pairs at most; beyond the pools the solver allocates each one.
constexpr int POOLED_PAIRS = 512;

const Actor& ActorOf(const btBroadphaseProxy* proxy) {
    return Actor::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

} // namespace

bool PhysicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return ActorOf(a).hasContactResponse() && ActorOf(b).hasContactResponse() && ActorOf(a).CollidesWith(ActorOf(b));
}

PhysicsWorld& PhysicsWorld::Get() {
    static auto* world = new PhysicsWorld;
    return *world;
}

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = POOLED_PAIRS;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
    return sizes;
}

PhysicsWorld::PhysicsWorld() {
    m_broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&m_filter);
    m_solver.setForceUpdateAllAabbs(false);
    m_solver.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    m_solver.getSolverInfo().m_leastSquaresResidualThreshold = NEGLIGIBLE_CORRECTION;
    m_solver.getSolverInfo().m_restitutionVelocityThreshold = 1;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

void PhysicsWorld::Add(Actor& actor) {
    m_actors.push_back(&actor);
    if (actor.Body()) {
        m_bodyActors[actor.Owner().sceneObject()] = &actor;
    }
}

void PhysicsWorld::Remove(Actor& actor) {
    std::erase(m_actors, &actor);
    if (actor.Body()) {
        m_bodyActors.erase(actor.Owner().sceneObject());
    }
    if (m_actors.empty()) {
        // The order of contacts follows from the broad phase's history: a new scene starts without one.
        m_broadphase.resetPool(&m_dispatcher);
    }
}

void PhysicsWorld::Withdraw(Actor& actor) {
    for (Joint* joint : m_joints) {
        joint->ReleaseIfHolding(actor);
    }
    WakeAround(actor);
    m_solver.removeRigidBody(&actor);
}

Actor* PhysicsWorld::BodyActorAbove(const SceneObject& object) const {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto found = m_bodyActors.find(above); found != m_bodyActors.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void PhysicsWorld::Regroup(const SceneObject& top) {
    for (const Ref<Collider>& collider : top.GetComponentsInChildren<Collider>(true)) {
        if (collider->m_actor) {
            collider->JoinActor();
        }
    }
}

void PhysicsWorld::ForEachActorIn(const btVector3& min, const btVector3& max,
                                  const std::function<void(Actor&)>& visit) {
    struct Visitor : btBroadphaseAabbCallback {
        explicit Visitor(const std::function<void(Actor&)>& function) : visit(function) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(const_cast<Actor&>(ActorOf(proxy)));
            return true;
        }
        const std::function<void(Actor&)>& visit;
    } visitor(visit);
    m_broadphase.aabbTest(min, max, visitor);
}

void PhysicsWorld::WakeAround(const Actor& actor) {
    const btBroadphaseProxy& box = *actor.getBroadphaseHandle();
    ForEachActorIn(box.m_aabbMin, box.m_aabbMax, [](Actor& near) { near.activate(); });
}

void PhysicsWorld::Step(float step) {
    for (Collider* collider : m_colliders) {
        collider->Sync();
    }
    for (Actor* actor : m_actors) {
        actor->BeginStep(step);
    }
    int substeps = 1;
    for (const Actor* actor : m_actors) {
        substeps = std::clamp(actor->SubstepsNeeded(step), substeps, MAX_SUBSTEPS);
    }

    const float substep = step / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        for (Joint* joint : m_joints) {
            joint->BeginStep(substep);
        }
        m_solver.stepSimulation(substep, 0);
        m_report.GatherContacts(m_dispatcher);
    }

    for (Actor* actor : m_actors) {
        actor->EndStep();
    }
    Show(1);
    m_report.GatherOverlaps(m_colliders);
    m_report.Deliver();
}

void PhysicsWorld::Show(float fraction) {
    for (Actor* actor : m_actors) {
        actor->BeginShowing();
    }
    // Moving a body drags along those below it, which must then be put back; usually they come later anyway.
    for (bool moved = true; std::exchange(moved, false);) {
        for (Actor* actor : m_actors) {
            moved |= actor->Show(fraction);
        }
    }
}

} // namespace Tovemark::Engine
