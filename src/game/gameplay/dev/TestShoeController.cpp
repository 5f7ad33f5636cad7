/*
 * Moves an object towards the mouse on a plane of fixed z and turns it to face its way. Each frame
 * projects the pointer into the world, eases the position towards it and passes the direction to
 * Face. Without a main camera, or with following switched off, the object stays put.
 */
#include "game/gameplay/dev/TestShoeController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tovemark::Games::Brantlow::Game {

void TestShoeController::Describe(Type<TestShoeController>& type) {
    type.Field("m_Model", &TestShoeController::m_Model)
        .Field("m_speed", &TestShoeController::m_speed)
        .Field("m_z", &TestShoeController::m_z)
        .Field("m_follow", &TestShoeController::m_follow);
}

void TestShoeController::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!m_follow || !camera) {
        return;
    }
    // The projection needs a distance from the camera; the model's own is used.
    const float depth = std::abs(camera->transform()->Position().z - m_Model->Position().z);
    const Vec3 pointed = camera->ScreenToWorldPoint({Input::Mouse().Find("position")->value, depth});
    const Vec3 target(pointed.x, pointed.y, m_z);
    const Vec3 position = transform()->Position();
    // Within 0.1 of the target it rests, as the direction of so short a gap would flicker.
    if (glm::distance(target, position) >= 0.1f) {
        // Covers a share of the remaining gap: at speed 10 and a frame of 0.02 seconds, a fifth.
        transform()->SetPosition(Lerp(position, target, m_speed * Time::Delta()));
        Face(target - position);
    }
}

/// Turned over when it goes left, so that the sole stays down.
void TestShoeController::Face(Vec3 direction) {
    // Up and to the left is 135 degrees, which becomes a half turn about y and a roll of 45.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    transform()->SetEulerAngles(std::abs(angle) > 90 ? Vec3(0, 180, 180 - angle) : Vec3(0, 0, angle));
}

} // namespace Tovemark::Games::Brantlow::Game
