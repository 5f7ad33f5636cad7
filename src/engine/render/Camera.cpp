/*
 * Lists the active cameras in activation order and converts between world, clip space and screen.
 * The conversions share Spread, so drawing and picking agree. Screen points have y growing upwards
 * and carry the depth along the view in z.
 */
#include "engine/render/Camera.h"

#include "engine/os/Window.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Tovemark::Engine {
namespace {

constexpr float NEAR_PLANE = 0.5f;
constexpr float FAR_PLANE = 1500;

std::vector<Camera*> s_active;

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("skyColor", &Camera::m_skyColor)
        .Field("hazeColor", &Camera::m_hazeColor)
        .Field("hazeRange", &Camera::m_hazeRange)
        .Field("edges", &Camera::m_edges);
}

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(s_active, [](Camera* camera) { return camera->sceneObject()->CompareTag("MainCamera"); });
    return found == s_active.end() ? nullptr : *found;
}

Ref<Camera> Camera::Current() {
    return s_active.empty() ? nullptr : s_active.back();
}

void Camera::OnActivate() {
    s_active.push_back(this);
}

void Camera::OnDeactivate() {
    std::erase(s_active, this);
}

// Half the width and height of the view at distance 1: for 90 degrees in a 1600 by 800 window, (2,
// 1).
Vec2 Camera::Spread() const {
    const Vec2 size = Window::Size();
    return size / size.y * std::tan(glm::radians(m_fieldOfView) / 2);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = Spread() * NEAR_PLANE;
    // The camera looks along its positive z. Its scale is left out, so a scaled parent does not
    // distort the picture.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NEAR_PLANE, FAR_PLANE) *
           glm::inverse(ComposeMatrix(transform()->Position(), transform()->Rotation(), Vec3(1)));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform()->InverseTransformDirection(world - transform()->Position());
    // A point level with the camera would divide by zero and is put at the centre. Behind the
    // camera z is negative and the position mirrored, so callers must check z.
    const Vec2 centered = local.z == 0 ? Vec2(0) : Vec2(local) / (Spread() * local.z);
    return {(centered + 1.f) / 2.f * Vec2(Window::Size()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 centered = Vec2(screen) / Vec2(Window::Size()) * 2.f - 1.f;
    return transform()->Position() + transform()->TransformDirection(Vec3(centered * Spread(), 1) * screen.z);
}

// Keeps tan(half angle) * aspect constant: 90 degrees at aspect 2 becomes about 127 at aspect 1.
float FieldOfViewOfEqualWidth(float fieldOfView, float referenceAspect, float aspect) {
    const float halfHeight = std::tan(glm::radians(fieldOfView / 2)) * referenceAspect / aspect;
    return glm::degrees(2 * std::atan(halfHeight));
}

} // namespace Tovemark::Engine
