#pragma once

#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Shakes the camera that it sits on, if the player allows that, and the controller. Shakes never add up.
class CameraShake : public SingletonBehaviour<CameraShake> {
public:
    static void Describe(Type<CameraShake>& type);

    /// These do nothing in a scene without one.
    static void BasicShake();
    static void GoalShake();

    void OnBasicShake();
    void OnGoalShake();

private:
    void OnAfterDestroy() override;
    void Shake(float duration, float strength, int vibrato);

    float basicDuration = 0.05f;
    float basicStrength = 0.05f;
    int basicVibrato = 5;
    float successDuration = 0.2f;
    float successStrength = 0.2f;
    int successVibrato = 10;
};

} // namespace Tovemark::Games::Brantlow::Game
