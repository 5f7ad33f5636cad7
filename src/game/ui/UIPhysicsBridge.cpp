/*
 * Forwards physics contacts to a document as UI events. Both forms of Send fill in the event and
 * dispatch it; for a collision the contact point is first converted to panel units, to find the
 * element beneath it.
 */
#include "game/ui/UIPhysicsBridge.h"

namespace Tovemark::Games::Brantlow::UI {

void UIPhysicsBridge::Send(CollisionEvent&& event, const Collision& collision) const {
    // Without a panel there is nothing to pick from, so the collision is dropped.
    if (!m_document || !m_document->Root()->GetPanel()) {
        return;
    }
    event.collision = collision;
    event.source = sceneObject();
    event.localPoint = CalculateCollisionPointInLocalSpace(collision);
    const Ref<Element> hit = m_document->Root()->GetPanel()->Pick(event.localPoint);
    (hit ? hit : m_document->Root())->SendEvent(event);
}

void UIPhysicsBridge::Send(TriggerEvent&& event, Collider& other) const {
    if (m_document) {
        event.other = &other;
        event.source = sceneObject();
        m_document->Root()->SendEvent(event);
    }
}

Vec3 UIPhysicsBridge::CalculateCollisionPointInLocalSpace(const Collision& collision) const {
    // The event is still sent, with the origin as its point.
    if (collision.contacts.empty()) {
        return Vec3(0);
    }
    // A layout of 800 by 600 on a world size of 4 by 3 gives 200 units a metre, so a local contact
    // at (1, 0.5, 0) becomes (200, 100, 0). The depth is not scaled.
    const Vec2 unitsPerMetre = m_document->Root()->Layout().Size() / m_document->WorldSize();
    return transform()->InverseTransformPoint(collision.contacts.front().point) * Vec3(unitsPerMetre, 1);
}

} // namespace Tovemark::Games::Brantlow::UI
