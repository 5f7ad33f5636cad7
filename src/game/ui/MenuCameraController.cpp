/*
 * Fits the menu camera's field of view to the screen once, at creation, and then turns the camera
 * on request with one tween at a time.
 */
#include "game/ui/MenuCameraController.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "game/gameplay/feedback/CameraController.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

void CameraController::AfterCreate() {
    const Vec2 screen = Window::Size();
    const float aspect = screen.x / screen.y;
    const Ref<Camera> camera = GetComponent<Camera>();
    // Wider screens keep their field of view; a 9:16 screen has the aspect 0.5625, below 4:3, and
    // is adjusted.
    if (camera && aspect < Game::CameraController::NarrowReferenceAspect) {
        camera->SetFieldOfView(
            FieldOfViewOfEqualWidth(camera->FieldOfView(), Game::CameraController::NarrowReferenceAspect, aspect));
    }
}

void CameraController::RotateXY(float x, float y) {
    // Without this, a turn still running would write the rotation along with the new one.
    m_turn.Kill();
    m_turn = Tween::LocalRotate(transform(), {x, y, 0}, m_rotationDuration).SetEase(m_ease);
    PlaySound(&AudioEvents::Woosh, transform()->Position());
}

} // namespace Tovemark::Games::Brantlow::UI
