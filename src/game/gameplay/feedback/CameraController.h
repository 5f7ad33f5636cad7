#pragma once

#include "engine/render/Camera.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Places the game scene's two cameras once, and widens their view on narrow screens so that the level still fits. A
/// screen narrower than the narrow reference, such as an upright phone, keeps that reference's width in view.
class CameraController : public SuperBehaviour {
public:
    static constexpr float WideReferenceAspect = 16.f / 9;
    static constexpr float NarrowReferenceAspect = 4.f / 3;

    static void Describe(Type<CameraController>& type);

    /// Every platform gets the mobile placement.
    void ApplyRuntimePlatformCameraSetup() { ApplyMobileCameraSetup(); }
    void ApplyMobileCameraSetup() { SetCameraPositionsAndRotations(mobileCameraPosition, mobileCameraRotation); }
    void SetCameraPositionsAndRotations(Vec3 position, Vec3 rotation);
    void ApplyFieldOfViewForAspectRatio();
    /// Vertical, in degrees, for a screen of that width over height.
    float FieldOfViewFor(float aspect) const;

private:
    void OnFirstFrame() override;

    Ref<Transform> cameraMain;
    Ref<Camera> cameraOverlay;
    Vec3 pcCameraPosition{0};
    Vec3 pcCameraRotation{0};
    Vec3 mobileCameraPosition{0};
    Vec3 mobileCameraRotation{0};
    float minFieldOfView = 40;
    float maxFieldOfView = 56;
    Ref<Camera> cameraMainRig;
};

/// Marks a place for a camera.
class CameraPosition : public SuperBehaviour {};

} // namespace Tovemark::Games::Brantlow::Game
