#pragma once

#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::ORM {

/// What a scripted action is told about the event that set it off.
class TriggerEventArgs {
public:
    /// These two take the source as it is, without looking for a projectile on it.
    explicit TriggerEventArgs(Object* source = nullptr) : m_sourceObject(source) {}
    TriggerEventArgs(bool isGoal, int goalIndex, int goalTextIndex, Object* source)
        : m_isGoal(isGoal), m_goalIndex(goalIndex), m_goalTextIndex(goalTextIndex), m_sourceObject(source) {}

    TriggerEventArgs(bool isGoal, int goalIndex, int goalTextIndex, const Collision& collision);
    TriggerEventArgs(bool isGoal, int goalIndex, int goalTextIndex, Collider& collider);
    explicit TriggerEventArgs(const Collision& collision) { SetByDefaultCollision(collision); }
    explicit TriggerEventArgs(Collider& collider) { SetByDefaultCollider(collider); }

    bool IsGoal() const { return m_isGoal; }
    int GoalIndex() const { return m_goalIndex; }
    int GoalTextIndex() const { return m_goalTextIndex; }
    std::optional<Vec3> CollisionPoint() const { return m_collisionPoint; }
    /// A scene object or a component. After a contact it is the other side's Projectile, or else its object.
    Ref<Object> Source() const { return m_sourceObject; }
    /// The source, or the object it is on.
    Ref<SceneObject> SourceObject() const;
    ORM::ShoeType ShoeType() const { return m_shoeType; }

    void SetByCollision(bool isGoal, int goalIndex, int goalTextIndex, const Collision& collision);
    void SetByCollider(bool isGoal, int goalIndex, int goalTextIndex, Collider& collider);
    void SetByDefaultCollision(const Collision& collision) { SetByCollision(false, 0, 0, collision); }
    void SetByDefaultCollider(Collider& collider) { SetByCollider(false, 0, 0, collider); }
    void SetCollisionPoint(Vec3 point) { m_collisionPoint = point; }

    bool CompareTag(std::string_view tag) const { return SourceObject() && SourceObject()->CompareTag(tag); }
    /// The source, when that is an armed shoe of a kind that the filter admits; None admits all.
    Ref<Projectile> ArmedShoe(ShoeFilter filter) const;
    /// Looks on the object, below it, then above it.
    static Ref<Projectile> TryGetProjectile(const SceneObject* object);
    std::string ToString() const;

private:
    void SetContact(SceneObject* other, std::optional<Vec3> point);

    bool m_isGoal = false;
    int m_goalIndex = 0;
    int m_goalTextIndex = 0;
    bool m_isCollision = false;
    std::optional<Vec3> m_collisionPoint;
    Ref<Object> m_sourceObject;
    ORM::ShoeType m_shoeType = ORM::ShoeType::None;
};

} // namespace Tovemark::Games::Brantlow::ORM
