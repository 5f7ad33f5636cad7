/*
 * Turns what touches in a step into enter, stay and exit calls on components. Solid contacts come
 * from the solver's manifolds and trigger overlaps from shape tests made here; each kind has its
 * own ledger, in which a pair is entered from both sides. Deliver settles each ledger against the
 * touches of the time before and calls the hooks, so the gathering has to be done first.
 */
#include "engine/physics/ContactReport.h"

#include "engine/core/Log.h"
#include "engine/physics/Actor.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Tovemark::Engine {
namespace {

constexpr float TOUCHING_GAP = 0.02f;

const btManifoldPoint* DeepestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (!deepest || point.getDistance() < deepest->getDistance()) {
            deepest = &point;
        }
    }
    // Bullet also keeps points for shapes that are merely near. A gap of 0.03 counts only if the
    // solver has pushed there.
    return deepest && (deepest->getDistance() < TOUCHING_GAP || deepest->getAppliedImpulse() > 0) ? deepest : nullptr;
}

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // Balls around the two origins rule out distant pairs cheaply. Of near ones, two spheres of
    // radius 0.5 with centres 0.8 apart have single points as cores and margins that add up to 1,
    // so they overlap.
    const float reach = a.getAngularMotionDisc() + b.getAngularMotionDisc();
    if (poseA.getOrigin().distance2(poseB.getOrigin()) > reach * reach) {
        return false;
    }
    // The distance is between the shapes' cores; it fails when those intersect.
    btGjkEpaSolver2::sResults result;
    return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result) ||
           result.distance <= a.getMargin() + b.getMargin();
}

template <class Hook, class Argument> void Tell(const Ref<SceneObject>& receiver, Hook hook, Argument& argument) {
    // The count is fixed first, so a component that a hook adds does not hear of this touch. A
    // hook that turns the receiver off ends the round.
    const std::size_t count = receiver ? receiver->Components().size() : 0;
    for (std::size_t i = 0; i < count && receiver->ActiveInHierarchy(); ++i) {
        Component& component = *receiver->Components()[i];
        Guard([&] { (component.*hook)(argument); }, &component);
    }
}

} // namespace

void ContactReport::Ledger::Add(const Collider& own, Collider& other, ObjectId otherId, ContactPoint contact,
                                Vec3 relativeVelocity) {
    SceneObject* receiver = own.sceneObject();
    now.push_back({receiver->InstanceId(), otherId, now.size(), receiver, &other, contact, relativeVelocity});
    // With a collider below its body's object, both objects hear of the touch.
    if (SceneObject* bodyObject = own.m_actor->Owner().sceneObject(); bodyObject != receiver) {
        now.push_back({bodyObject->InstanceId(), otherId, now.size(), bodyObject, &other, contact, relativeVelocity});
    }
}

template <class F> void ContactReport::Ledger::Settle(F visit) {
    std::ranges::sort(now, {},
                      [](const Touch& touch) { return std::tie(touch.receiverId, touch.otherId, touch.order); });
    // `order` is the last sort key, so of equal touches the one gathered first stays.
    now.erase(std::unique(now.begin(), now.end(), [](const Touch& a, const Touch& b) { return !(a < b); }), now.end());

    auto old = before.begin();
    // Both lists are sorted, so one pass pairs them up. With touches 1 and 2 before and 2 and 3
    // now, 1 is visited as ended, 2 as going on and 3 as begun.
    for (const Touch& touch : now) {
        for (; old != before.end() && *old < touch; ++old) {
            visit(*old, true, false);
        }
        const bool continues = old != before.end() && !(touch < *old);
        old += continues ? 1 : 0;
        visit(touch, continues, true);
    }
    for (; old != before.end(); ++old) {
        visit(*old, true, false);
    }
    before.swap(now);
    now.clear();
}

void ContactReport::GatherContacts(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* point = DeepestPoint(manifold);
        if (!point) {
            continue;
        }
        const Actor& a = Actor::Of(manifold.getBody0());
        const Actor& b = Actor::Of(manifold.getBody1());
        Collider& partA = *a.Part(point->m_index0);
        Collider& partB = *b.Part(point->m_index1);
        const Vec3 towardsA = FromBullet(point->m_normalWorldOnB);
        // The solver has already changed the velocities, so those from before the step are used.
        // If A moves at 5 towards a resting B, A is told -5 and B is told 5.
        const Vec3 closing = b.VelocityBeforeStep() - a.VelocityBeforeStep();
        // The id is that of the other actor's owner, not of its collider, so a receiver that
        // touches several parts of one body shares one touch among them.
        m_contacts.Add(partA, partB, b.Owner().InstanceId(), {FromBullet(point->getPositionWorldOnB()), towardsA},
                       closing);
        m_contacts.Add(partB, partA, a.Owner().InstanceId(), {FromBullet(point->getPositionWorldOnA()), -towardsA},
                       -closing);
    }
}

void ContactReport::GatherOverlaps(const std::vector<Collider*>& colliders) {
    const auto poseOf = [](const Collider& collider) {
        return ToBullet(collider.WorldCenter(), collider.transform()->Rotation());
    };
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger()) {
            continue;
        }
        const btConvexShape& volume = trigger->Shape();
        const btTransform pose = poseOf(*trigger);
        for (Collider* other : colliders) {
            // This also rules out the trigger itself, which has the same actor.
            const bool canMeet =
                other->m_actor != trigger->m_actor && (other->m_actor->Body() || trigger->m_actor->Body());
            if (canMeet && Overlap(volume, pose, other->Shape(), poseOf(*other))) {
                // Two overlapping triggers are found twice, once from each side; Settle drops the
                // repeats.
                m_overlaps.Add(*trigger, *other, other->InstanceId());
                m_overlaps.Add(*other, *trigger, trigger->InstanceId());
            }
        }
    }
}

Collision ContactReport::Describe(const Touch& touch, bool isTouching) {
    const Ref<Rigidbody> body = touch.other->AttachedRigidbody();
    return {touch.other, body, body ? body->sceneObject() : touch.other->sceneObject(), touch.relativeVelocity,
            isTouching ? std::vector{touch.contact} : std::vector<ContactPoint>()};
}

void ContactReport::Deliver() {
    m_overlaps.Settle([](const Touch& touch, bool was, bool is) {
        if (touch.other && was != is) {
            Tell(touch.receiver, is ? &Component::OnTriggerEnter : &Component::OnTriggerExit, *touch.other);
        }
        // Tested again, because the enter hook may have removed the other side.
        if (touch.other && is) {
            Tell(touch.receiver, &Component::OnTriggerStay, *touch.other);
        }
    });
    m_contacts.Settle([](const Touch& touch, bool was, bool is) {
        if (was != is && touch.other) {
            const Collision collision = Describe(touch, is);
            Tell(touch.receiver, is ? &Component::OnCollisionEnter : &Component::OnCollisionExit, collision);
        }
    });
}

} // namespace Tovemark::Engine
