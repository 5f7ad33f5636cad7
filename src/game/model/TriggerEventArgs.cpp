/*
 * Turns a physics contact into the facts a scripted action asks for: who touched, where, and with
 * which kind of shoe. Both setters first reset the whole object and then hand the other side and a
 * point to SetContact, which prefers a projectile to the plain object. ArmedShoe and SourceObject
 * later work from that stored source.
 */
#include "game/model/TriggerEventArgs.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/model/Direction3.h"

namespace Tovemark::Games::Brantlow::ORM {

TriggerEventArgs::TriggerEventArgs(bool isGoal, int goalIndex, int goalTextIndex, const Collision& collision) {
    SetByCollision(isGoal, goalIndex, goalTextIndex, collision);
}

TriggerEventArgs::TriggerEventArgs(bool isGoal, int goalIndex, int goalTextIndex, Collider& collider) {
    SetByCollider(isGoal, goalIndex, goalTextIndex, collider);
}

Ref<SceneObject> TriggerEventArgs::SourceObject() const {
    const Ref<Component> component = m_sourceObject.As<Component>();
    return component ? Ref(component->sceneObject()) : m_sourceObject.As<SceneObject>();
}

// The reset matters when an object is reused: SetContact writes the shoe kind only if it finds a
// projectile, so an earlier one would linger. Only the first contact's point is kept, and without
// contacts there is none.
void TriggerEventArgs::SetByCollision(bool isGoal, int goalIndex, int goalTextIndex, const Collision& collision) {
    *this = TriggerEventArgs(isGoal, goalIndex, goalTextIndex, nullptr);
    SetContact(collision.sceneObject,
               collision.contacts.empty() ? std::nullopt : std::optional(collision.contacts.front().point));
}

void TriggerEventArgs::SetByCollider(bool isGoal, int goalIndex, int goalTextIndex, Collider& collider) {
    *this = TriggerEventArgs(isGoal, goalIndex, goalTextIndex, nullptr);
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    // A collider without a body is represented by the root of its hierarchy, and the centre of its
    // bounds serves as the point.
    SetContact(body ? body->sceneObject() : collider.sceneObject()->Root().Get(), collider.WorldBounds().center);
}

Ref<Projectile> TriggerEventArgs::ArmedShoe(ShoeFilter filter) const {
    const Ref<Projectile> shoe = m_sourceObject.As<Projectile>();
    // The tag is read from the projectile's own object. None needs its own test because Contains
    // would reject every shoe for it. A Rebel shoe has no flag, so it passes None but fails even
    // All.
    const bool counts = shoe && CompareTag("Shoe") && shoe->IsArmed() &&
                        (filter == ShoeFilter::None || Contains(filter, shoe->ShoeType()));
    return counts ? shoe : nullptr;
}

Ref<Projectile> TriggerEventArgs::TryGetProjectile(const SceneObject* object) {
    if (!object) {
        return nullptr;
    }
    const Ref<Projectile> below = object->GetComponentInChildren<Projectile>();
    return below ? below : object->GetComponentInParent<Projectile>(true);
}

std::string TriggerEventArgs::ToString() const {
    return Format("IsGoal: {0}{1}\nSource: {2}{3}{4}", m_isGoal,
                  m_isGoal ? Format("[{0}/{1}]", m_goalIndex, m_goalTextIndex) : "",
                  m_sourceObject ? m_sourceObject->LogName() : "",
                  m_shoeType != ORM::ShoeType::None ? Format("\nShoeType: {0}", m_shoeType) : "",
                  m_isCollision ? Format("\nPoint: {0}", m_collisionPoint ? VectorText(*m_collisionPoint) : "") : "");
}

void TriggerEventArgs::SetContact(SceneObject* other, std::optional<Vec3> point) {
    m_isCollision = true;
    m_collisionPoint = point;
    // Set first as the fallback; a null object finds no projectile and leaves the source null.
    m_sourceObject = other;
    if (const Ref<Projectile> projectile = TryGetProjectile(other)) {
        m_sourceObject = projectile;
        m_shoeType = projectile->ShoeType();
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
