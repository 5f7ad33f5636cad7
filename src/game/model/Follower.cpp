/*
 * Makes one transform follow another by storing its offset in the target's space when the target
 * is set and reapplying it on each Tick, which does nothing once the source is gone.
 */
#include "game/model/Follower.h"

namespace Tovemark::Games::Brantlow::ORM {

Follower::Follower(Transform* source, Transform* target, Callback onLooseTarget)
    : m_onLooseTarget(std::move(onLooseTarget)) {
    SetTarget(source, target);
}

void Follower::Tick() {
    if (!m_source) {
        return;
    }
    if (m_target) {
        m_source->SetPositionAndRotation(m_target->TransformPoint(m_positionOffset),
                                         m_target->Rotation() * m_rotationOffset);
    } else if (!std::exchange(m_hasLostTarget, true)) {
        // The flag is set before this call, so a callback that picks a new target leaves it
        // cleared.
        m_onLooseTarget();
    }
}

void Follower::SetTarget(Transform* target) {
    m_target = target;
    m_hasLostTarget = false;
    if (target) {
        m_positionOffset = target->InverseTransformPoint(m_source->Position());
        m_rotationOffset = glm::inverse(target->Rotation()) * m_source->Rotation();
    }
}

void Follower::SetTarget(Transform* source, Transform* target) {
    // The source goes first, because the offsets are measured from it.
    m_source = source;
    SetTarget(target);
}

} // namespace Tovemark::Games::Brantlow::ORM
