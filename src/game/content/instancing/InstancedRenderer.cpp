/*
 * Registers the renderer for drawing while it is active and reports when its object has moved.
 * Each check compares the transform with the last pose taken over, and passes only noticeable
 * changes to the DrawerManager.
 */
#include "game/content/instancing/InstancedRenderer.h"

#include "game/content/instancing/DrawerManager.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

bool IsSame(Vec3 a, Vec3 b) {
    // This is a squared distance, so the limit is a shift of 0.00001 units.
    return glm::dot(a - b, a - b) < 1e-10f;
}

bool IsSame(Quat a, Quat b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so turns
    // below about 0.16 degrees count as none.
    return glm::dot(a, b) > 0.999999f;
}

/// The stored value stays while the change is too small, so that a slow drift adds up.
template <class T> bool TakeChange(T& stored, T current) {
    const bool changed = !IsSame(stored, current);
    stored = changed ? current : stored;
    return changed;
}

} // namespace

void InstancedRenderer::Describe(Type<InstancedRenderer>& type) {
    type.Field("m_IsStatic", &InstancedRenderer::m_IsStatic)
        .Field("m_DrawShadows", &InstancedRenderer::m_DrawShadows)
        .Field("m_Material", &InstancedRenderer::m_Material)
        .Field("m_PropertyBlock", &InstancedRenderer::m_PropertyBlock);
}

Ref<MeshFilter> InstancedRenderer::Filter() const {
    if (!m_meshFilter) {
        m_meshFilter = GetComponent<MeshFilter>();
    }
    return m_meshFilter;
}

void InstancedRenderer::OnCreate() {
    // Starting from the present pose keeps the first check from reporting a move.
    m_position = transform()->Position();
    m_rotation = transform()->Rotation();
    m_lossyScale = transform()->WorldScale();
}

void InstancedRenderer::OnActivate() {
    if (HasBlueprint()) {
        DrawerManager::Instance()->Register(*this, false);
    }
}

void InstancedRenderer::OnDeactivate() {
    if (DrawerManager::Exists()) {
        DrawerManager::Instance()->Unregister(*this);
    }
}

void InstancedRenderer::CheckForUpdate() {
    if (m_IsStatic) {
        return;
    }
    const Transform& pose = *transform();
    // All three run before the test. Chained directly with ||, the first change would skip the
    // others, and their stale values would cause another report at the next check.
    const bool moved = TakeChange(m_position, pose.Position());
    const bool turned = TakeChange(m_rotation, pose.Rotation());
    const bool scaled = TakeChange(m_lossyScale, pose.WorldScale());
    if (moved || turned || scaled) {
        DrawerManager::Instance()->UpdatePosition(*this);
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
