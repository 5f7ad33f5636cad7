#pragma once

#include "engine/animation/Tween.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::UI {

/// Turns the menu scene's camera towards the screen that opens, by the shortest way and with a whoosh. Content names
/// it MenuCameraController, since the game scene has a CameraController too. On a screen narrower than 4:3, such as an
/// upright phone, the view is made taller so that it shows as much across as it does at 4:3.
class CameraController : public SingletonBehaviour<CameraController> {
public:
    static void Describe(Type<CameraController>& type) {
        type.Field("ease", &CameraController::m_ease).Field("rotationDuration", &CameraController::m_rotationDuration);
    }

    void RotateXY(float x, float y);
    void RotateY(float y) { RotateXY(0, y); }
    void RotateX(float x) { RotateXY(x, 140); }

private:
    void AfterCreate() override;

    Ease m_ease = Ease::InOutCubic;
    float m_rotationDuration = 0.6f;
    Tween m_turn;
};

} // namespace Tovemark::Games::Brantlow::UI
