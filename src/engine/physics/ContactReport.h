#pragma once

#include "engine/physics/Bullet.h"
#include "engine/physics/Collision.h"

namespace Tovemark::Engine {

/// Notes what touches what during a step, and afterwards tells the components what has changed: in the order in
/// which the receiving objects were made, the same in every run. Private to this folder.
class ContactReport {
public:
    void GatherContacts(btDispatcher& dispatcher);
    void GatherOverlaps(const std::vector<Collider*>& colliders);
    void Deliver();

private:
    /// One object's view of one other thing: a body or lone collider for contacts, a collider for overlaps.
    struct Touch {
        ObjectId receiverId;
        ObjectId otherId;
        /// Among equal touches of a step the first one found counts.
        std::size_t order;
        Ref<SceneObject> receiver;
        Ref<Collider> other;
        ContactPoint contact;
        Vec3 relativeVelocity;

        bool operator<(const Touch& that) const {
            return std::tie(receiverId, otherId) < std::tie(that.receiverId, that.otherId);
        }
    };

    struct Ledger {
        std::vector<Touch> before;
        std::vector<Touch> now;

        /// For the collider's object and, if that is another, its body's.
        void Add(const Collider& own, Collider& other, ObjectId otherId, ContactPoint contact = {},
                 Vec3 relativeVelocity = {});
        /// Calls `visit(touch, was touching, is touching)` for each touch of either step, and starts the next.
        template <class F> void Settle(F visit);
    };

    static Collision Describe(const Touch& touch, bool isTouching);

    Ledger m_contacts;
    Ledger m_overlaps;
};

} // namespace Tovemark::Engine
