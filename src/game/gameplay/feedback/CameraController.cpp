/*
 * Sets up two cameras on the first frame: both get the same pose, and then a field of view worked
 * out from the window's shape. Nothing here repeats this later, so a window that changes shape
 * needs another call to ApplyFieldOfViewForAspectRatio. FieldOfViewFor does the arithmetic and
 * touches no camera.
 */
#include "game/gameplay/feedback/CameraController.h"

#include "engine/os/Window.h"

namespace Tovemark::Games::Brantlow::Game {

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("cameraMain", &CameraController::cameraMain)
        .Field("cameraOverlay", &CameraController::cameraOverlay)
        .Field("pcCameraPosition", &CameraController::pcCameraPosition)
        .Field("pcCameraRotation", &CameraController::pcCameraRotation)
        .Field("mobileCameraPosition", &CameraController::mobileCameraPosition)
        .Field("mobileCameraRotation", &CameraController::mobileCameraRotation)
        .Field("minFieldOfView", &CameraController::minFieldOfView)
        .Field("maxFieldOfView", &CameraController::maxFieldOfView);
}

void CameraController::OnFirstFrame() {
    if (cameraMain) {
        // Must come before the field of view is applied, which reaches the main camera through
        // this reference.
        cameraMainRig = cameraMain->GetComponent<Camera>();
    }
    ApplyRuntimePlatformCameraSetup();
    ApplyFieldOfViewForAspectRatio();
}

void CameraController::SetCameraPositionsAndRotations(Vec3 position, Vec3 rotation) {
    // Both or neither: moving just one would pull the two pictures apart.
    if (cameraMain && cameraOverlay) {
        cameraMain->SetPositionAndRotation(position, FromEuler(rotation));
        cameraOverlay->transform()->SetPositionAndRotation(position, FromEuler(rotation));
    }
}

void CameraController::ApplyFieldOfViewForAspectRatio() {
    const Vec2 screen = Window::Size();
    const float fieldOfView = FieldOfViewFor(screen.x / screen.y);
    for (const Ref<Camera>& camera : {cameraMainRig, cameraOverlay}) {
        // Unlike the pose, the field of view is set on whichever camera is there.
        if (camera) {
            camera->SetFieldOfView(fieldOfView);
        }
    }
}

float CameraController::FieldOfViewFor(float aspect) const {
    if (aspect >= NarrowReferenceAspect) {
        // Runs from the minimum at 16:9 to the maximum at 4:3. An aspect of 1.6 lies 0.4 of the
        // way, so 40 and 56 give 46.4 degrees.
        return Lerp(minFieldOfView, maxFieldOfView, InverseLerp(WideReferenceAspect, NarrowReferenceAspect, aspect));
    }
    // A taller view of the same width: the swing and the targets stay on screen, with more sky and ground around them.
    return FieldOfViewOfEqualWidth(maxFieldOfView, NarrowReferenceAspect, aspect);
}

} // namespace Tovemark::Games::Brantlow::Game
