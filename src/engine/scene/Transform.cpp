/*
 * Keeps an object's local pose and works out its world pose only when that is read. A changed
 * local value ends in Invalidate, which marks the object and its descendants stale; the next read
 * goes through UpdateWorld, which asks the parent for its world values first. World setters turn
 * their input into local values and hand them to the local setters.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {
namespace {

Vec3 DivideOr(Vec3 value, Vec3 scale, Vec3 fallback) {
    // Each axis is decided alone: (6, 4, 5) by (2, 0, 1) with a fallback of 0 gives (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

} // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_localPosition, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) {
        Invalidate();
    }
}

Vec3 Transform::WorldScale() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    const glm::mat3 scaled(LocalToWorld());
    // Measuring along the rotation's own axes keeps the sign: a scale of -2 gives -2, where a
    // length would give 2.
    return {glm::dot(axes[0], scaled[0]), glm::dot(axes[1], scaled[1]), glm::dot(axes[2], scaled[2])};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentOrNull();
    if (position != Position()) {
        SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    }
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentOrNull();
    if (rotation != Rotation()) {
        SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
    }
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentOrNull();
    // The levels are undone from the root down, without an inverse matrix, which does not exist
    // once a scale is 0. Under a parent at x = 10 with scale 2, world x = 14 becomes 2 here.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale, Vec3(0));
}

Ref<Transform> Transform::Parent() const {
    return const_cast<Transform*>(ParentOrNull());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    sceneObject()->SetParent(parent ? parent->sceneObject() : nullptr, keepWorldPose);
}

void Transform::KeepWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetPositionAndRotation(position, rotation);
    const Vec3 before = m_localScale;
    // At a local scale of 1, WorldScale reads what the parents contribute: a wanted 6 under a 2
    // gives 3. The rotation must be in place by now, as it decides the axes.
    SetLocalScale(Vec3(1));
    SetLocalScale(DivideOr(scale, WorldScale(), before));
}

void Transform::UpdateWorld() const {
    m_world.matrix = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_world.rotation = m_localRotation;
    if (const Transform* parent = ParentOrNull()) {
        m_world.matrix = parent->LocalToWorld() * m_world.matrix;
        m_world.rotation = parent->Rotation() * m_world.rotation;
    }
    // Counted here and not in Invalidate, so several writes between two reads raise it once.
    ++m_world.revision;
    m_world.stale = false;
}

// Stopping early works because UpdateWorld brings the ancestors up to date before it clears its
// own flag.
void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (!std::exchange(m_world.stale, true)) {
        for (const std::unique_ptr<SceneObject>& child : sceneObject()->m_children) {
            child->transform()->Invalidate();
        }
    }
}

const Transform* Transform::ParentOrNull() const {
    const SceneObject* parent = sceneObject()->m_parent;
    return parent && !parent->m_isWorld ? parent->transform() : nullptr;
}

} // namespace Tovemark::Engine
