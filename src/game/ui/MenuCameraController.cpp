#include "game/ui/MenuCameraController.h"

#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

void CameraController::RotateXY(float x, float y) {
    m_turn.Kill();
    m_turn = Tween::LocalRotate(transform(), {x, y, 0}, m_rotationDuration).SetEase(m_ease);
    PlaySound(&AudioEvents::Woosh, transform()->Position());
}

} // namespace Tovemark::Games::Brantlow::UI
